/*
 * Reads the optional effects section of a level into an EffectsSpec, checking types and ranges on
 * the way. A missing section or key leaves the spec's defaults: empty lists and unset options.
 * Problems are reported through the reader's fail with the path of the faulty value, and the code
 * after each check counts on fail not returning.
 */
#include "content/levels/effects/EffectsReader.h"

#include <nlohmann/json.hpp>

namespace wh {

namespace {

using json = nlohmann::json;

// Reads a list of points, naming each by its index under path so that an error leads to the exact
// entry. An empty list is accepted here; callers that need a point check for it themselves.
std::vector<Vec3> points(const LevelReader& r, const json& v, const std::string& path) {
  if (!v.is_array()) r.fail(path, "expected a list of [x, y, z]");
  std::vector<Vec3> out;
  for (size_t i = 0; i < v.size(); ++i) out.push_back(r.vec3(v[i], LevelReader::at(path, i)));
  return out;
}

}  // namespace

EffectsSpec readEffects(const LevelReader& r, const nlohmann::json& doc) {
  EffectsSpec s;
  // The contains test must come first, because operator[] on a const json may not be given a
  // missing key. The same holds for the optional keys below.
  if (!doc.contains("effects")) return s;
  const json& f = doc["effects"];
  if (!f.is_object()) r.fail("effects", "expected an object");
  if (f.contains("lightning")) {
    const json& l = f["lightning"];
    const std::string p = "effects.lightning";
    LightningSpec L;
    L.offMin = r.numberOr(l, "offMin", p, 5, 0.1f, 600);
    // The minimum just read is the lower limit for the maximum, so the range cannot be reversed:
    // with offMin 10, offMax must lie between 10 and 600. The on times follow the same rule.
    L.offMax = r.numberOr(l, "offMax", p, 30, L.offMin, 600);
    L.onMin = r.numberOr(l, "onMin", p, 0.1f, 0.01f, 10);
    L.onMax = r.numberOr(l, "onMax", p, 1, L.onMin, 10);
    s.lightning = L;
  }
  if (f.contains("lamps")) s.lamps = points(r, f["lamps"], "effects.lamps");
  if (f.contains("warningLights")) s.warningLights = points(r, f["warningLights"], "effects.warningLights");
  if (f.contains("crows")) {
    if (!f["crows"].is_array()) r.fail("effects.crows", "expected a list");
    for (size_t i = 0; i < f["crows"].size(); ++i) {
      const std::string p = LevelReader::at("effects.crows", i);
      const json& c = f["crows"][i];
      CrowsSpec cs{points(r, r.need(c, "points", p), p + ".points"), r.numberOr(c, "speed", p, 0.6f, 0.01f, 20),
                   r.numberOr(c, "reachDist", p, 3, 0.1f, 100)};
      // An empty flight path is refused because buildEffects places the crow at the last point.
      if (cs.points.empty()) r.fail(p + ".points", "needs at least one way point");
      s.crows.push_back(cs);
    }
  }
  if (f.contains("glow")) {
    if (!f["glow"].is_array()) r.fail("effects.glow", "expected a list");
    for (size_t i = 0; i < f["glow"].size(); ++i)
      s.glow.push_back(r.box(f["glow"][i], LevelReader::at("effects.glow", i), {4, 0.1f, 4}));
  }
  if (f.contains("orbits")) {
    if (!f["orbits"].is_array()) r.fail("effects.orbits", "expected a list");
    for (size_t i = 0; i < f["orbits"].size(); ++i) {
      const std::string p = LevelReader::at("effects.orbits", i);
      const json& o = f["orbits"][i];
      // Only the centre is required. The speed may be negative, which reverses the turn, and the
      // cast drops any fraction of the count, so 4.9 gives 4 boards.
      s.orbits.push_back({r.vec3(r.need(o, "centre", p), p + ".centre"), r.numberOr(o, "radius", p, 10, 0.5f, 500),
                          r.numberOr(o, "speed", p, 0.5f, -45, 45),
                          static_cast<int>(r.numberOr(o, "count", p, 4, 1, 32))});
    }
  }
  if (f.contains("sunTilt")) s.sunTilt = r.number(f["sunTilt"], "effects.sunTilt", -1, 1);
  if (f.contains("shine")) s.shine = points(r, f["shine"], "effects.shine");
  if (f.contains("windmills")) s.windmills = points(r, f["windmills"], "effects.windmills");
  return s;
}

}  // namespace wh
