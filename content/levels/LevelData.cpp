#include "content/levels/LevelData.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace wh {

namespace {

using nlohmann::json;

// Reads fields with a path for messages ("checkpoints[2].position").
class Reader {
 public:
  Reader(const std::string& file) : file_(file) {}

  [[noreturn]] void fail(const std::string& field, const std::string& reason) const {
    throw LevelFileError(file_, field, reason);
  }
  const json& need(const json& obj, const std::string& key, const std::string& path) const {
    if (!obj.is_object()) fail(path, "expected an object");
    auto it = obj.find(key);
    if (it == obj.end()) fail(join(path, key), "missing");
    return *it;
  }
  float number(const json& v, const std::string& path, float lo = -1e6f, float hi = 1e6f) const {
    if (!v.is_number()) fail(path, "expected a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi)
      fail(path, "must be between " + fmt(lo) + " and " + fmt(hi) + ", got " + fmt(static_cast<float>(d)));
    return static_cast<float>(d);
  }
  float numberOr(const json& obj, const std::string& key, const std::string& path, float def, float lo = -1e6f,
                 float hi = 1e6f) const {
    auto it = obj.find(key);
    return it == obj.end() ? def : number(*it, join(path, key), lo, hi);
  }
  bool boolOr(const json& obj, const std::string& key, const std::string& path, bool def) const {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    if (!it->is_boolean()) fail(join(path, key), "expected true or false");
    return it->get<bool>();
  }
  Vec3 vec3(const json& v, const std::string& path, bool positive = false) const {
    if (!v.is_array() || v.size() != 3) fail(path, "expected 3 numbers [x, y, z]");
    Vec3 out;
    for (int i = 0; i < 3; ++i) out[i] = number(v[static_cast<size_t>(i)], path + "[" + std::to_string(i) + "]",
                                                positive ? 0.01f : -1e6f, 1e6f);
    return out;
  }
  Vec2 vec2(const json& v, const std::string& path) const {
    if (!v.is_array() || v.size() != 2) fail(path, "expected 2 numbers [x, z]");
    return {number(v[0], path + "[0]"), number(v[1], path + "[1]")};
  }
  BoxSpec box(const json& v, const std::string& path, Vec3 defaultSize) const {
    BoxSpec b;
    b.position = vec3(need(v, "position", path), join(path, "position"));
    b.size = v.contains("size") ? vec3(v["size"], join(path, "size"), true) : defaultSize;
    b.yaw = numberOr(v, "yaw", path, 0, -360, 360);
    return b;
  }
  static std::string join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

 private:
  static std::string fmt(float f) {
    std::ostringstream s;
    s << f;
    return s.str();
  }
  std::string file_;
};

}  // namespace

LevelData parseLevel(const std::string& text, const std::string& fileName) {
  Reader r(fileName);
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    r.fail("(file)", std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) r.fail("(file)", "expected a JSON object");
  LevelData L;
  L.file = fileName;
  const json& name = r.need(doc, "name", "");
  if (!name.is_string() || name.get<std::string>().empty()) r.fail("name", "expected a non-empty text");
  L.name = name.get<std::string>();
  L.level = static_cast<int>(r.number(r.need(doc, "level", ""), "level", 1, 99));
  if (doc.contains("mode")) {
    if (!doc["mode"].is_string()) r.fail("mode", "expected a text");
    L.mode = doc["mode"].get<std::string>();
    if (L.mode != "onlyTruck" && L.mode != "dual" && L.mode != "OnlyAnimal")
      r.fail("mode", "must be onlyTruck, dual or OnlyAnimal, got '" + L.mode + "'");
  }
  L.tutorial = r.boolOr(doc, "tutorial", "", false);
  L.isLevelClearRate = r.boolOr(doc, "rateUs", "", false);
  L.groundSize = r.numberOr(doc, "groundSize", "", 600, 50, 5000);

  const json& spawn = r.need(doc, "spawn", "");
  L.spawnPosition = r.vec3(r.need(spawn, "position", "spawn"), "spawn.position");
  L.spawnYaw = r.numberOr(spawn, "yaw", "spawn", 0, -360, 360);

  if (doc.contains("roads")) {
    if (!doc["roads"].is_array()) r.fail("roads", "expected a list");
    for (size_t i = 0; i < doc["roads"].size(); ++i) {
      const std::string p = "roads[" + std::to_string(i) + "]";
      const json& rd = doc["roads"][i];
      RoadSpec s;
      s.from = r.vec2(r.need(rd, "from", p), p + ".from");
      s.to = r.vec2(r.need(rd, "to", p), p + ".to");
      s.width = r.numberOr(rd, "width", p, 8, 2, 100);
      L.roads.push_back(s);
    }
  }

  const json& cps = r.need(doc, "checkpoints", "");
  L.reverseCheckpoints = r.boolOr(cps, "reverse", "checkpoints", false);
  const json& pts = r.need(cps, "points", "checkpoints");
  if (!pts.is_array() || pts.empty()) r.fail("checkpoints.points", "expected a list of at least one checkpoint");
  for (size_t i = 0; i < pts.size(); ++i)
    L.checkpoints.push_back(r.box(pts[i], "checkpoints.points[" + std::to_string(i) + "]", {8, 4, 2}));

  if (doc.contains("obstacles")) {
    if (!doc["obstacles"].is_array()) r.fail("obstacles", "expected a list");
    for (size_t i = 0; i < doc["obstacles"].size(); ++i)
      L.obstacles.push_back(r.box(doc["obstacles"][i], "obstacles[" + std::to_string(i) + "]", {1, 1, 1}));
  }

  const json& dst = r.need(doc, "destination", "");
  DestinationSpec& D = L.destination;
  D.position = r.vec3(r.need(dst, "position", "destination"), "destination.position");
  D.yaw = r.numberOr(dst, "yaw", "destination", 0, -360, 360);
  D.reverseParking = r.boolOr(dst, "reverseParking", "destination", false);
  if (dst.contains("zoneSize")) D.zoneSize = r.vec3(dst["zoneSize"], "destination.zoneSize", true);
  if (dst.contains("counterSize")) D.counterSize = r.vec3(dst["counterSize"], "destination.counterSize", true);
  D.fillValue = r.numberOr(dst, "fillValue", "destination", 1, 0, 10);
  D.minimumDistance = r.numberOr(dst, "minimumDistance", "destination", 1, 0, 100);
  const json& counters = r.need(dst, "counters", "destination");
  // The bay clears with exactly five contacts: five counter volumes.
  if (!counters.is_array() || counters.size() != 5) r.fail("destination.counters", "expected exactly 5 counter volumes");
  for (size_t i = 0; i < counters.size(); ++i) {
    const std::string p = "destination.counters[" + std::to_string(i) + "]";
    const Vec3 c = r.vec3(counters[i], p);
    if (std::fabs(c.x) > D.zoneSize.x / 2 || std::fabs(c.z) > D.zoneSize.z / 2)
      r.fail(p, "lies outside the destination zone");
    D.counters.push_back(c);
  }
  L.scenery = readScenery(doc, fileName, L.level);
  return L;
}

LevelData loadLevelFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw LevelFileError(file.string(), "(file)", "cannot be read");
  std::stringstream s;
  s << in.rdbuf();
  return parseLevel(s.str(), file.string());
}

std::filesystem::path levelFilePath(int n) {
#ifdef WILDHAUL_ASSETS_DIR
  const std::filesystem::path assets = WILDHAUL_ASSETS_DIR;
#else
  const std::filesystem::path assets = "assets";
#endif
  return assets / "levels" / ("level" + std::to_string(n) + ".json");
}

}  // namespace wh
