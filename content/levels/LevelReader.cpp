/*
 * Reads typed values out of parsed JSON and rejects what does not fit. A failed check ends in
 * fail, which throws a LevelFileError with the file, the field path and the reason, so the code
 * after a check may rely on it having passed. Larger reads are built from smaller ones: a box uses
 * vec3 and numberOr, and both leave the range test to number. Callers pass the path along with the
 * value, as the reader does not track where it is.
 */
#include "content/levels/LevelReader.h"

#include <cmath>
#include <sstream>
#include <nlohmann/json.hpp>

namespace wh {

namespace {

// Stream formatting keeps the bounds short in messages: 0.01 stays 0.01, where std::to_string
// would give 0.010000.
std::string fmt(float f) {
  std::ostringstream s;
  s << f;
  return s.str();
}

}  // namespace

void LevelReader::fail(const std::string& field, const std::string& reason) const {
  throw LevelFileError(file_, field, reason);
}

const LevelReader::json& LevelReader::need(const json& obj, const std::string& key, const std::string& path) const {
  if (!obj.is_object()) fail(path, "expected an object");
  auto it = obj.find(key);
  if (it == obj.end()) fail(join(path, key), "missing");
  return *it;
}

float LevelReader::number(const json& v, const std::string& path, float lo, float hi) const {
  if (!v.is_number()) fail(path, "expected a number");
  const double d = v.get<double>();
  // The range is tested as a double before narrowing, so 1e39, too large for a float, is refused
  // before the cast. Both bounds are allowed.
  if (!std::isfinite(d) || d < lo || d > hi)
    fail(path, "must be between " + fmt(lo) + " and " + fmt(hi) + ", got " + fmt(static_cast<float>(d)));
  return static_cast<float>(d);
}

int LevelReader::integer(const json& v, const std::string& path, int lo, int hi) const {
  if (!v.is_number()) fail(path, "expected a whole number");
  const double d = v.get<double>();
  // Judged by value, not by how the number is written: 3.0 passes as 3, while 3.5 is refused.
  if (!std::isfinite(d) || d != std::floor(d)) fail(path, "expected a whole number, got " + v.dump());
  if (d < lo || d > hi)
    fail(path, "must be between " + std::to_string(lo) + " and " + std::to_string(hi) + ", got " + v.dump());
  return static_cast<int>(d);
}

// Null means the key is absent, which is possible only when min is 0. An empty list then still
// comes back as a valid pointer, so callers have to handle both.
const LevelReader::json* LevelReader::list(const json& obj, const std::string& key, const std::string& path, size_t min,
                                           size_t max) const {
  const std::string field = join(path, key);
  if (!obj.is_object()) fail(path.empty() ? "(file)" : path, "expected an object");
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (min > 0) fail(field, "missing");
    return nullptr;
  }
  if (!it->is_array()) fail(field, "expected a list");
  if (it->size() < min || it->size() > max) {
    const std::string want = min == max ? "exactly " + std::to_string(min)
                             : min > 0  ? std::to_string(min) + " to " + std::to_string(max)
                                        : "at most " + std::to_string(max);
    fail(field, "expected " + want + " entries, got " + std::to_string(it->size()));
  }
  return &*it;
}

std::string LevelReader::text(const json& v, const std::string& path, size_t maxBytes) const {
  if (!v.is_string() || v.get_ref<const std::string&>().empty()) fail(path, "expected a non-empty text");
  const std::string& s = v.get_ref<const std::string&>();
  // The limit counts bytes, not letters: a letter that takes two bytes in UTF-8 counts twice.
  if (s.size() > maxBytes) fail(path, "longer than " + std::to_string(maxBytes) + " bytes");
  return s;
}

float LevelReader::numberOr(const json& obj, const std::string& key, const std::string& path, float def, float lo,
                            float hi) const {
  auto it = obj.find(key);
  // The default is returned without a range test. A key that is present, even with the value null,
  // goes through number.
  return it == obj.end() ? def : number(*it, join(path, key), lo, hi);
}

bool LevelReader::boolOr(const json& obj, const std::string& key, const std::string& path, bool def) const {
  auto it = obj.find(key);
  if (it == obj.end()) return def;
  if (!it->is_boolean()) fail(join(path, key), "expected true or false");
  return it->get<bool>();
}

Vec3 LevelReader::vec3(const json& v, const std::string& path, bool positive) const {
  if (!v.is_array() || v.size() != 3) fail(path, "expected 3 numbers [x, y, z]");
  Vec3 out;
  // With positive set, each part must be at least 0.01, which keeps sizes from being zero or
  // negative.
  for (int i = 0; i < 3; ++i)
    out[i] = number(v[static_cast<size_t>(i)], at(path, static_cast<size_t>(i)), positive ? 0.01f : -1e6f, 1e6f);
  return out;
}

Vec2 LevelReader::vec2(const json& v, const std::string& path) const {
  if (!v.is_array() || v.size() != 2) fail(path, "expected 2 numbers [x, z]");
  return {number(v[0], path + "[0]"), number(v[1], path + "[1]")};
}

BoxSpec LevelReader::box(const json& v, const std::string& path, Vec3 defaultSize) const {
  BoxSpec b;
  // This call comes first because need also proves that v is an object, which the size lookup
  // below relies on.
  b.position = vec3(need(v, "position", path), join(path, "position"));
  b.size = v.contains("size") ? vec3(v["size"], join(path, "size"), true) : defaultSize;
  b.yaw = numberOr(v, "yaw", path, 0, -360, 360);
  return b;
}

}  // namespace wh
