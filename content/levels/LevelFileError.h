#pragma once
#include <stdexcept>
#include <string>

namespace wh {

/// A bad level file: names the file, the field and the reason.
struct LevelFileError : std::runtime_error {
  LevelFileError(const std::string& file, const std::string& field, const std::string& reason)
      : std::runtime_error(file + ": " + field + ": " + reason), file(file), field(field), reason(reason) {}
  std::string file, field, reason;
};

}  // namespace wh
