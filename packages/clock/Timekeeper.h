#pragma once
// The registry of an engine's named clocks, on an object kept across scene loads so clocks keep their rates.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "packages/clock/GlobalClock.h"

namespace wh::clock {

/// Holds the named clocks of one engine and advances them once per frame.
class Timekeeper : public Component {
 public:
  /// The timekeeper of `engine`, made (and kept across loads) on first use.
  static Timekeeper& of(Engine& engine);

  /// The clock named `name`, made at rate 1 when first asked for.
  GlobalClock& clock(const std::string& name);
  /// The clock named `name`, or null if nobody has made it.
  GlobalClock* find(const std::string& name) const;

  /// Advances every clock's own time.
  void Update() override;

 private:
  std::vector<std::unique_ptr<GlobalClock>> clocks_;  // stable addresses: agents keep pointers
};

}  // namespace wh::clock
