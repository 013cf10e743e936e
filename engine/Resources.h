#pragma once
// The resource store: templates loadable by name, registered once by the content that defines them.
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace wh {

/// Named templates of the whole run (the game's "Resources" folder).
class Resources {
 public:
  /// Registers (or replaces) the template called `name`.
  static void registerTemplate(const std::string& name, Template t);
  /// The template called `name`, or nullptr when none is registered.
  static const Template* find(const std::string& name);
  /// Forgets one template / every template (tests).
  static void unregisterTemplate(const std::string& name);
  static void clear();
  /// Registered names, sorted.
  static std::vector<std::string> names();
};

}  // namespace wh
