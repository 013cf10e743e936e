/*
 * Turns the optional `animals` object of a level document into an `AnimalsSpec`, checking each
 * value as it is read. `readAnimals` walks the object key by key and leaves repeated shapes
 * (texts, places, point lists, gates) to the helpers above it. Errors go to `LevelReader::fail`
 * with the dotted path of the value at fault, and the code counts on that call not returning. Some
 * checks span several keys: a walking start needs `start`, and a release needs a pen.
 */
#include "content/levels/animals/AnimalsReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace wh {

namespace {

using nlohmann::json;
const std::string kTop = "animals";

// The default is returned unchecked, so it may be "" even though an empty text written in the file
// fails. Callers use this to tell a key that was left out from one that was filled in badly.
std::string textOr(const LevelReader& r, const json& obj, const std::string& key, const std::string& path,
                   const std::string& def) {
  if (!obj.contains(key)) return def;
  const json& v = obj[key];
  if (!v.is_string() || v.get<std::string>().empty()) r.fail(LevelReader::join(path, key), "expected a non-empty text");
  return v.get<std::string>();
}

// Nothing follows the `fail` at the end, so a value outside the list must end the read there. The
// message lists the allowed values, joined by commas.
std::string oneOf(const LevelReader& r, const std::string& v, const std::vector<std::string>& allowed,
                  const std::string& path) {
  if (std::find(allowed.begin(), allowed.end(), v) != allowed.end()) return v;
  std::string list;
  for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
  r.fail(path, "must be one of " + list + ", got '" + v + "'");
}

// Looks only at `position` (required) and `yaw` (degrees, 0 when absent), so it can be given an
// object that holds other keys too.
PlaceSpec place(const LevelReader& r, const json& v, const std::string& path) {
  PlaceSpec p;
  p.position = r.vec3(r.need(v, "position", path), LevelReader::join(path, "position"));
  p.yaw = r.numberOr(v, "yaw", path, 0, -360, 360);
  return p;
}

// An absent key and an empty list both give an empty vector; callers can't tell them apart.
std::vector<Vec3> points(const LevelReader& r, const json& obj, const std::string& key, const std::string& path) {
  std::vector<Vec3> out;
  if (!obj.contains(key)) return out;
  const std::string p = LevelReader::join(path, key);
  if (!obj[key].is_array()) r.fail(p, "expected a list of [x, y, z] points");
  for (size_t i = 0; i < obj[key].size(); ++i) out.push_back(r.vec3(obj[key][i], LevelReader::at(p, i)));
  return out;
}

ZooGateSpec gate(const LevelReader& r, const json& v, const std::string& path) {
  ZooGateSpec g;
  // A missing `kind` becomes "", which is not in the list, so the key is in effect required.
  g.kind =
      oneOf(r, textOr(r, v, "kind", path, ""), {"bear", "lion", "hippo", "zebra"}, LevelReader::join(path, "kind"));
  // Position and heading sit directly in the gate's object, beside `width` and the rest, so the
  // whole object is passed on.
  g.at = place(r, v, path);
  g.width = r.numberOr(v, "width", path, 3, 1, 20);
  g.tagToDetect = textOr(r, v, "tagToDetect", path, "animals");
  g.openVolume = r.box(r.need(v, "open", path), LevelReader::join(path, "open"), {4, 3, 3});
  if (v.contains("close")) {
    // A closing volume on another kind is an error rather than ignored, so a misplaced key shows
    // up when the level is read.
    if (g.kind != "lion") r.fail(LevelReader::join(path, "close"), "only the lion gate has a closing volume");
    g.closeVolume = r.box(v["close"], LevelReader::join(path, "close"), {4, 3, 3});
  }
  return g;
}

}  // namespace

// The order matters: `animalIndex` is used as an index into this list, so 4 means "bear". A new
// kind in the middle would shift the default kind of existing levels.
const std::vector<std::string>& animalKinds() {
  static const std::vector<std::string> kinds = {"lion", "zebra", "elephant", "horse", "bear", "hippo"};
  return kinds;
}

AnimalsSpec readAnimals(const LevelReader& r, const json& doc, bool walks) {
  AnimalsSpec A;
  if (!doc.contains(kTop)) {
    // Without the object the spec keeps its defaults and `present` stays false, which is an error
    // only for a level that starts on the animal.
    if (walks) r.fail(kTop, "a level that starts with the animal needs its animal part");
    return A;
  }
  const json& a = doc[kTop];
  if (!a.is_object()) r.fail(kTop, "expected an object");
  A.present = true;
  // Every vehicle carries the same six caged animals, so an index valid for one is valid for all.
  A.animalIndex = static_cast<int>(r.numberOr(a, "animalIndex", kTop, 0, 0, 5));
  // The cast above drops the fraction, so the value is read again and compared: 2.5 was stored as
  // 2, 2 differs from 2.5, and the read fails.
  if (static_cast<float>(A.animalIndex) != r.numberOr(a, "animalIndex", kTop, 0, 0, 5))
    r.fail("animals.animalIndex", "expected a whole number");
  A.startWithAnimalTruck = r.boolOr(a, "startWithAnimalTruck", kTop, false);
  A.animalInTruckButLater = r.boolOr(a, "animalInTruckButLater", kTop, false);
  A.ToOpenBack = r.boolOr(a, "ToOpenBack", kTop, false);
  // The kind follows the index unless the file names one: index 3 alone gives "horse". The range 0
  // to 5 checked above keeps the lookup inside the six entries.
  A.kind = oneOf(r, textOr(r, a, "kind", kTop, animalKinds()[static_cast<size_t>(A.animalIndex)]), animalKinds(),
                 "animals.kind");
  A.tag = textOr(r, a, "tag", kTop, "animals");
  A.call = r.boolOr(a, "call", kTop, false);
  if (a.contains("start")) A.start = place(r, a["start"], "animals.start");
  if (walks && !A.start) r.fail("animals.start", "a level that starts with the animal needs its start");
  A.loadPath = points(r, a, "loadPath", kTop);
  if (a.contains("loadSize")) A.loadSize = r.vec3(a["loadSize"], "animals.loadSize", true);
  if (a.contains("release")) {
    const json& rel = a["release"];
    ReleaseSpec R;
    R.volume = r.box(r.need(rel, "volume", "animals.release"), "animals.release.volume", {6, 3, 12});
    R.animalAt = place(r, r.need(rel, "animalAt", "animals.release"), "animals.release.animalAt");
    if (rel.contains("dropAt")) R.dropAt = place(r, rel["dropAt"], "animals.release.dropAt");
    R.byRamp = r.boolOr(rel, "byRamp", "animals.release", false);
    A.release = R;
  }
  // May stay empty even with a release; `buildPen` copes with a path that has no points.
  A.path = points(r, a, "path", kTop);
  if (a.contains("pen")) {
    PenSpec P;
    P.volume = r.box(r.need(a["pen"], "volume", "animals.pen"), "animals.pen.volume", {6, 3, 6});
    // Leaving the key out is the way to say that no gate blinks; writing "" fails in `textOr`.
    P.blinkGate = textOr(r, a["pen"], "blinkGate", "animals.pen", "");
    A.pen = P;
  }
  // Checked after both parts are read. The reverse is allowed: a pen may stand without a release.
  if (A.release && !A.pen) r.fail("animals.pen", "a level that releases the animal needs its pen");
  if (a.contains("gates")) {
    if (!a["gates"].is_array()) r.fail("animals.gates", "expected a list");
    for (size_t i = 0; i < a["gates"].size(); ++i)
      A.gates.push_back(gate(r, a["gates"][i], LevelReader::at("animals.gates", i)));
  }
  if (a.contains("zoo")) {
    const json& z = a["zoo"];
    ZooSceneSpec Z;
    // Once `zoo` is there, both volumes are required, while the scenery may be left out.
    Z.on = r.box(r.need(z, "on", "animals.zoo"), "animals.zoo.on", {10, 4, 3});
    Z.off = r.box(r.need(z, "off", "animals.zoo"), "animals.zoo.off", {10, 4, 3});
    if (z.contains("scenery")) {
      if (!z["scenery"].is_array()) r.fail("animals.zoo.scenery", "expected a list of boxes");
      for (size_t i = 0; i < z["scenery"].size(); ++i)
        Z.scenery.push_back(r.box(z["scenery"][i], LevelReader::at("animals.zoo.scenery", i), {4, 3, 4}));
    }
    A.zoo = Z;
  }
  return A;
}

}  // namespace wh
