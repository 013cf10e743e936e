/*
 * Reads the optional scenery block into a ScenerySpec that starts from the struct's own defaults,
 * overwriting only the fields present. Two small helpers check numbers and flags, and the water
 * list has its own for fields inside an entry. The first bad value throws with the path of the
 * field, so a caller gets either a fully checked spec or an exception.
 */
#include "content/levels/scenery/SceneryReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/levels/LevelData.h"

namespace wh {

ScenerySpec readScenery(const nlohmann::json& doc, const std::string& file, int level) {
  ScenerySpec s;
  // A negative level is raised to 0 first, because the unsigned cast would wrap it to a huge seed.
  s.seed = static_cast<uint32_t>(std::max(level, 0));
  auto it = doc.find("scenery");
  if (it == doc.end()) return s;
  const nlohmann::json& j = *it;
  if (!j.is_object()) throw LevelFileError(file, "scenery", "expected an object");
  // Returns `def` as it is when the key is absent, without checking it against the range. Callers
  // pass the spec's current value, which keeps the defaults in the struct alone.
  auto number = [&](const char* key, double lo, double hi, double def) {
    auto f = j.find(key);
    if (f == j.end()) return def;
    const std::string path = std::string("scenery.") + key;
    if (!f->is_number()) throw LevelFileError(file, path, "expected a number");
    const double d = f->get<double>();
    // NaN compares false with both bounds, so it needs the separate finite test.
    if (!std::isfinite(d) || d < lo || d > hi)
      throw LevelFileError(file, path,
                           "must be between " + std::to_string(static_cast<long long>(lo)) + " and " +
                               std::to_string(static_cast<long long>(hi)));
    return d;
  };
  auto flag = [&](const char* key, bool def) {
    auto f = j.find(key);
    if (f == j.end()) return def;
    if (!f->is_boolean()) throw LevelFileError(file, std::string("scenery.") + key, "expected true or false");
    return f->get<bool>();
  };
  // The upper bound is the largest 32-bit unsigned value, so the cast below cannot overflow. A
  // double holds every such integer exactly, which makes the whole-number test reliable: 7 passes,
  // 7.5 is refused.
  const double seed = number("seed", 0, 4294967295.0, s.seed);
  if (seed != std::floor(seed)) throw LevelFileError(file, "scenery.seed", "expected a whole number");
  s.seed = static_cast<uint32_t>(seed);
  s.trees = static_cast<float>(number("trees", 0, 4, s.trees));
  s.rocks = static_cast<float>(number("rocks", 0, 4, s.rocks));
  s.fences = flag("fences", s.fences);
  s.buildings = flag("buildings", s.buildings);
  s.hills = flag("hills", s.hills);
  s.solid = flag("solid", s.solid);
  if (auto w = j.find("water"); w != j.end()) {
    if (!w->is_array()) throw LevelFileError(file, "scenery.water", "expected a list");
    for (size_t i = 0; i < w->size(); ++i) {
      const std::string path = "scenery.water[" + std::to_string(i) + "]";
      const nlohmann::json& a = (*w)[i];
      // With `required` set, a missing key throws, so the `def` given for x, z, width and length
      // is never returned; only yaw falls back to its 0.
      auto field = [&](const char* key, double lo, double hi, double def, bool required) {
        auto f = a.is_object() ? a.find(key) : a.end();
        if (!a.is_object()) throw LevelFileError(file, path, "expected an object");
        if (f == a.end()) {
          if (required) throw LevelFileError(file, path + "." + key, "missing");
          return def;
        }
        // The type test must come first: asking a string for a double would throw the JSON
        // library's own error, without the file and field.
        if (!f->is_number() || !std::isfinite(f->get<double>()) || f->get<double>() < lo || f->get<double>() > hi)
          throw LevelFileError(file, path + "." + key,
                               "expected a number between " + std::to_string(static_cast<long long>(lo)) + " and " +
                                   std::to_string(static_cast<long long>(hi)));
        return f->get<double>();
      };
      WaterSpec ws;
      ws.x = static_cast<float>(field("x", -5000, 5000, 0, true));
      ws.z = static_cast<float>(field("z", -5000, 5000, 0, true));
      ws.width = static_cast<float>(field("width", 1, 2000, 10, true));
      ws.length = static_cast<float>(field("length", 1, 2000, 10, true));
      ws.yaw = static_cast<float>(field("yaw", -360, 360, 0, false));
      s.water.push_back(ws);
    }
  }
  // A new field must be added to this list as well as read above, or files that use it are
  // rejected. Running last, the check reports a bad value in a known field before a misspelt key.
  for (const auto& [key, value] : j.items())
    if (key != "seed" && key != "trees" && key != "rocks" && key != "fences" && key != "buildings" && key != "hills" &&
        key != "solid" && key != "water")
      throw LevelFileError(file, "scenery." + key, "unknown field");
  return s;
}

}  // namespace wh
