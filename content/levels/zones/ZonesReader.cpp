/*
 * Turns the optional "zones" object of a level document into a ZonesSpec, checking shapes, counts
 * and number ranges on the way. readZones takes the keys one after another, skips the absent ones
 * and leaves their fields at the defaults. The order matters twice: crowd numbers in cheeringOff
 * are checked against the crowds already read, and cutscene gates take defaults from the boxes
 * already read. The path strings built along the way name the entry in error reports, and the
 * checks count on fail not returning.
 */
#include "content/levels/zones/ZonesReader.h"

#include <nlohmann/json.hpp>

namespace wh {

namespace {

using json = nlohmann::json;

// The key must be present: indexing a const json with a missing key is undefined, so callers test
// contains first. The returned reference points into z and lives only as long as the document.
const json& list(const LevelReader& r, const json& z, const char* key, const std::string& path) {
  const json& l = z[key];
  if (!l.is_array()) r.fail(LevelReader::join(path, key), "expected a list");
  return l;
}

// An empty list passes here; callers that need a certain number of points check the count
// themselves.
std::vector<Vec3> points(const LevelReader& r, const json& v, const std::string& path) {
  if (!v.is_array()) r.fail(path, "expected a list of [x, y, z]");
  std::vector<Vec3> out;
  for (size_t i = 0; i < v.size(); ++i) out.push_back(r.vec3(v[i], LevelReader::at(path, i)));
  return out;
}

BoxSpec volume(const LevelReader& r, const json& v, const std::string& path) {
  return r.box(r.need(v, "volume", path), path + ".volume", {8, 4, 4});
}

}  // namespace

ZonesSpec readZones(const LevelReader& r, const nlohmann::json& doc) {
  ZonesSpec s;
  // A document without zones is valid and gives an empty spec.
  if (!doc.contains("zones")) return s;
  const json& z = doc["zones"];
  const std::string P = "zones";
  if (!z.is_object()) r.fail(P, "expected an object");
  if (z.contains("cubes")) {
    const json& c = z["cubes"];
    CubeArenaSpec a;
    a.green = points(r, r.need(c, "green", "zones.cubes"), "zones.cubes.green");
    a.blue = points(r, r.need(c, "blue", "zones.cubes"), "zones.cubes.blue");
    if (a.green.size() < 4 || a.blue.size() < 4) r.fail("zones.cubes", "needs at least four cubes of each colour");
    a.size = r.numberOr(c, "size", "zones.cubes", 2.5f, 0.5f, 10);
    s.cubes = a;
  }
  if (z.contains("cheering")) {
    const json& l = list(r, z, "cheering", P);
    for (size_t i = 0; i < l.size(); ++i) {
      const std::string p = LevelReader::at("zones.cheering", i);
      s.cheering.push_back(
          {volume(r, l[i], p), r.vec3(r.need(l[i], "crowd", p), p + ".crowd"), r.boolOr(l[i], "on", p, false)});
    }
  }
  if (z.contains("cheeringOff")) {
    const json& l = list(r, z, "cheeringOff", P);
    for (size_t i = 0; i < l.size(); ++i) {
      const std::string p = LevelReader::at("zones.cheeringOff", i);
      const json& crowds = r.need(l[i], "crowds", p);
      if (!crowds.is_array() || crowds.size() != 2) r.fail(p + ".crowds", "expected two crowd numbers");
      // Highest valid crowd number, so cheering has to be read before this block. With three
      // crowds n is 2 and the numbers may run from 0 to 2; the cast then drops any fraction, so
      // 1.7 would select crowd 1.
      const float n = static_cast<float>(s.cheering.size()) - 1;
      s.cheeringOff.push_back({volume(r, l[i], p), static_cast<int>(r.number(crowds[0], p + ".crowds[0]", 0, n)),
                               static_cast<int>(r.number(crowds[1], p + ".crowds[1]", 0, n))});
    }
  }
  if (z.contains("blink")) {
    const json& l = list(r, z, "blink", P);
    for (size_t i = 0; i < l.size(); ++i) {
      const std::string p = LevelReader::at("zones.blink", i);
      s.blink.push_back(
          {r.numberOr(l[i], "delay", p, 1, 0.05f, 60), points(r, r.need(l[i], "lights", p), p + ".lights")});
    }
  }
  if (z.contains("rockslides")) {
    const json& l = list(r, z, "rockslides", P);
    for (size_t i = 0; i < l.size(); ++i) {
      const std::string p = LevelReader::at("zones.rockslides", i);
      RockslideSpec rs{volume(r, l[i], p), points(r, r.need(l[i], "stones", p), p + ".stones"),
                       r.numberOr(l[i], "radius", p, 1.2f, 0.2f, 5)};
      if (rs.stones.size() != 3) r.fail(p + ".stones", "expected exactly three stones");
      s.rockslides.push_back(rs);
    }
  }
  if (z.contains("people")) {
    const json& l = list(r, z, "people", P);
    for (size_t i = 0; i < l.size(); ++i) {
      const std::string p = LevelReader::at("zones.people", i);
      s.people.push_back(
          {r.vec3(r.need(l[i], "position", p), p + ".position"), r.numberOr(l[i], "distance", p, 40, 1, 1000)});
    }
  }
  // The three keys share one format, a plain list of boxes, so each key is paired with the vector
  // it fills. The list entry is itself the box here, not an object with a "volume" member.
  for (auto [key, out] : {std::pair{"leaves", &s.leaves}, std::pair{"snowEnd", &s.snowEnd},
                          std::pair{"cutsceneSpots", &s.cutsceneSpots}}) {
    if (!z.contains(key)) continue;
    const json& l = list(r, z, key, P);
    for (size_t i = 0; i < l.size(); ++i)
      out->push_back(r.box(l[i], LevelReader::at(LevelReader::join(P, key), i), {8, 4, 4}));
  }
  // Second pass over the same entries, once their boxes are read: every spot gets exactly one gate
  // and one yaw, which keeps the three vectors aligned by index. Without "gate", a spot at (12, 3,
  // 40) gets its gate at (12, 0, 40); without "gateYaw" the gate takes the yaw of the box.
  if (z.contains("cutsceneSpots"))
    for (size_t i = 0; i < s.cutsceneSpots.size(); ++i) {
      const json& c = z["cutsceneSpots"][i];
      const std::string p = LevelReader::at("zones.cutsceneSpots", i);
      const BoxSpec& spot = s.cutsceneSpots[i];
      s.cutsceneGates.push_back(c.contains("gate") ? r.vec3(c["gate"], p + ".gate")
                                                   : Vec3(spot.position.x, 0, spot.position.z));
      s.cutsceneGateYaws.push_back(r.numberOr(c, "gateYaw", p, spot.yaw, -360, 360));
    }
  if (z.contains("roadAnimals")) {
    const json& ra = z["roadAnimals"];
    RoadAnimalsSpec a;
    const json& vols = r.need(ra, "volumes", "zones.roadAnimals");
    if (!vols.is_array() || vols.size() != 4) r.fail("zones.roadAnimals.volumes", "expected four volumes");
    for (size_t i = 0; i < 4; ++i)
      a.volumes.push_back(r.box(vols[i], LevelReader::at("zones.roadAnimals.volumes", i), {8, 4, 4}));
    a.groups = points(r, r.need(ra, "groups", "zones.roadAnimals"), "zones.roadAnimals.groups");
    if (a.groups.size() != 4) r.fail("zones.roadAnimals.groups", "expected four groups");
    if (ra.contains("off")) a.off = r.box(ra["off"], "zones.roadAnimals.off", {8, 4, 4});
    s.roadAnimals = a;
  }
  if (z.contains("zooApproach")) {
    const json& l = list(r, z, "zooApproach", P);
    for (size_t i = 0; i < l.size(); ++i) {
      const std::string p = LevelReader::at("zones.zooApproach", i);
      ZooApproachSpec a;
      // An entry without a kind counts as forest, and one without a tag gets Player; a kind other
      // than the two known ones is refused.
      a.kind = l[i].value("kind", "forest");
      if (a.kind != "forest" && a.kind != "city") r.fail(p + ".kind", "must be forest or city");
      a.volume = volume(r, l[i], p);
      a.heading = r.numberOr(l[i], "heading", p, 0, -360, 360);
      a.angleCheck = r.numberOr(l[i], "angleCheck", p, 90, -360, 360);
      a.zoo = r.vec3(r.need(l[i], "zoo", p), p + ".zoo");
      a.tag = l[i].value("tag", "Player");
      s.zooApproach.push_back(a);
    }
  }
  if (z.contains("lion")) s.lion = r.vec3(z["lion"], "zones.lion");
  return s;
}

}  // namespace wh
