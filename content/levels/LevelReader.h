#pragma once
// The one way level files are read: every value is fetched with its field path ("checkpoints.points[2].position")
// so a bad file names the file, the field and the reason. Each feature family's reader uses it.
#include <string>
#include <nlohmann/json_fwd.hpp>

#include "content/levels/LevelFileError.h"
#include "engine/Math.h"

namespace wh {

/// A placed box: centre, size and heading (degrees about Y).
struct BoxSpec {
  Vec3 position{0, 0, 0};
  Vec3 size{1, 1, 1};
  float yaw = 0;
};

/// Reads the fields of one level file; every failure throws LevelFileError naming the file and field path.
class LevelReader {
 public:
  using json = nlohmann::json;

  /// Reads for the file named `file` (used in messages only).
  explicit LevelReader(const std::string& file) : file_(file) {}

  /// Throws LevelFileError for `field` with `reason`.
  [[noreturn]] void fail(const std::string& field, const std::string& reason) const;
  /// `obj[key]`; fails when `obj` is not an object or has no `key`.
  const json& need(const json& obj, const std::string& key, const std::string& path) const;
  /// A finite number within [lo, hi].
  float number(const json& v, const std::string& path, float lo = -1e6f, float hi = 1e6f) const;
  /// A whole number within [lo, hi]; 1.9 is refused, 2.0 is 2.
  int integer(const json& v, const std::string& path, int lo, int hi) const;
  /// `obj[key]` as a list of `min` to `max` entries; nullptr when absent and `min` is 0.
  const json* list(const json& obj, const std::string& key, const std::string& path, size_t min, size_t max) const;
  /// A text of 1 to `maxBytes` bytes.
  std::string text(const json& v, const std::string& path, size_t maxBytes) const;
  /// `obj[key]` as a number, or `def` when absent.
  float numberOr(const json& obj, const std::string& key, const std::string& path, float def, float lo = -1e6f,
                 float hi = 1e6f) const;
  /// `obj[key]` as true/false, or `def` when absent.
  bool boolOr(const json& obj, const std::string& key, const std::string& path, bool def) const;
  /// Three numbers [x, y, z]; `positive` requires each to be at least 0.01.
  Vec3 vec3(const json& v, const std::string& path, bool positive = false) const;
  /// Two numbers [x, z].
  Vec2 vec2(const json& v, const std::string& path) const;
  /// A box: `position`, optional `size` (else `defaultSize`) and `yaw`.
  BoxSpec box(const json& v, const std::string& path, Vec3 defaultSize) const;
  /// "path.key", or "key" at the top level.
  static std::string join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }
  /// "path[i]".
  static std::string at(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }
  /// The file's name as messages give it.
  const std::string& file() const { return file_; }

 private:
  std::string file_;  ///< the file's name for messages
};

}  // namespace wh
