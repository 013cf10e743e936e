#pragma once
#include <stdexcept>
#include <string>

namespace wh {

/// Thrown when game code uses a handle whose object or component has been destroyed (or was never set).
struct MissingReference : std::runtime_error {
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace wh
