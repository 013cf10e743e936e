/*
 * Turns a level file into a checked LevelData. The loader reads a bounded number of bytes and
 * passes them to the parser, which builds the JSON document, runs the family readers over it and
 * then tests rules that span several families. The first problem throws, so a level is returned
 * whole or not at all. The name lookup goes its own way: it parses the file without those checks
 * and answers a failure with an empty string.
 */
#include "content/levels/LevelData.h"

#include "content/AssetsDir.h"
#include "content/levels/LevelJson.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace wh {

namespace {

using nlohmann::json;

// A missing mode means onlyTruck, but one that is present must match a spelling exactly, capitals
// included: "onlyAnimal" is refused. The last fail throws, so no return follows it.
LevelMode readMode(const LevelReader& r, const json& doc) {
  if (!doc.contains("mode")) return LevelMode::onlyTruck;
  if (!doc["mode"].is_string()) r.fail("mode", "expected a text");
  const std::string mode = doc["mode"].get<std::string>();
  if (mode == "onlyTruck") return LevelMode::onlyTruck;
  if (mode == "dual") return LevelMode::dual;
  if (mode == "OnlyAnimal") return LevelMode::OnlyAnimal;
  r.fail("mode", "must be onlyTruck, dual or OnlyAnimal, got '" + mode + "'");
}

// Everything placed stays inside the rim with room to drive: a part beyond it could never be reached.
void checkInsideGround(const LevelReader& r, const LevelData& L) {
  // The ground is centred on the origin, so a size of 400 allows x and z up to 200 - kGroundMargin
  // either way, the limit itself included. Only the given points are tested; sizes and yaw play no
  // part.
  const float limit = L.ground.size / 2 - kGroundMargin;
  auto check = [&](float x, float z, const std::string& field) {
    if (std::fabs(x) > limit || std::fabs(z) > limit)
      r.fail(field, "lies outside the ground (groundSize " + std::to_string(static_cast<int>(L.ground.size)) +
                        "; keep " + std::to_string(static_cast<int>(kGroundMargin)) + " m inside its rim)");
  };
  check(L.spawn.position.x, L.spawn.position.z, "spawn.position");
  for (size_t i = 0; i < L.roads.size(); ++i) {
    // Road ends are flat points whose y holds the world's z.
    check(L.roads[i].from.x, L.roads[i].from.y, LevelReader::at("roads", i) + ".from");
    check(L.roads[i].to.x, L.roads[i].to.y, LevelReader::at("roads", i) + ".to");
  }
  for (size_t i = 0; i < L.checkpoints.points.size(); ++i)
    check(L.checkpoints.points[i].position.x, L.checkpoints.points[i].position.z,
          LevelReader::at("checkpoints.points", i) + ".position");
  for (size_t i = 0; i < L.obstacles.size(); ++i)
    check(L.obstacles[i].position.x, L.obstacles[i].position.z, LevelReader::at("obstacles", i) + ".position");
  check(L.destination.position.x, L.destination.position.z, "destination.position");
}

// A stop that loads luggage needs some to load, and only the bus has a roof rack to carry it on.
void checkLuggagePlaced(const LevelReader& r, const LevelData& L) {
  if (L.luggage.onRack && L.fleet != FleetKind::bus)
    r.fail("luggage.onRack", "only the bus has a roof rack: the level's fleet must be \"bus\"");
  // A loadLuggageAt below zero marks a stop that loads nothing, so such stops are fine in a level
  // without luggage.
  for (size_t i = 0; i < L.busStops.size(); ++i)
    if (L.busStops[i].loadLuggageAt >= 0 && !L.luggage.present())
      r.fail(LevelReader::at("busStops", i) + ".loadLuggage", "the level has no luggage");
}

}  // namespace

// The level-wide fields first, then each family's reader in file order. A new feature family adds its reader here.
LevelData parseLevel(const std::string& text, const std::string& fileName) {
  LevelReader r(fileName);
  const json doc = parseLevelJson(text, r);
  if (!doc.is_object()) r.fail("(file)", "expected a JSON object");
  LevelData L;
  L.file = fileName;
  L.name = r.text(r.need(doc, "name", ""), "name", kMaxLevelNameBytes);
  L.level = r.integer(r.need(doc, "level", ""), "level", 1, 99);
  L.mode = readMode(r, doc);
  L.fleet = readFleet(r, doc);
  L.tutorial = r.boolOr(doc, "tutorial", "", false);
  L.isLevelClearRate = r.boolOr(doc, "rateUs", "", false);
  L.ground = readGround(r, doc);

  L.spawn = readSpawn(r, doc);
  L.roads = readRoads(r, doc);
  L.checkpoints = readCheckpoints(r, doc);
  L.obstacles = readObstacles(r, doc);
  L.destination = readDestination(r, doc);
  L.flats = readFlats(r, doc);
  L.water = readWater(r, doc);
  L.luggage = readLuggage(r, doc);
  L.traffic = readTraffic(r, doc);
  L.zones = readZones(r, doc);
  L.effects = readEffects(r, doc);
  L.openingCutscene = readOpeningCutscene(r, doc);
  L.busStops = readBusStops(r, doc);
  L.checkStops = readCheckStops(r, doc);
  // The last argument depends on L.mode, so the mode has to be read before this call.
  L.animals = readAnimals(r, doc, L.mode != LevelMode::onlyTruck);
  L.gauges = readGauges(r, doc);
  // These two checks compare fields filled by different readers, so they have to wait until the
  // ground, the placed parts, the fleet, the luggage and the bus stops have been read.
  checkInsideGround(r, L);
  checkLuggagePlaced(r, L);
  L.scenery = readScenery(doc, fileName, L.level);
  return L;
}

LevelData loadLevelFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code form returns false for a missing path instead of throwing, and a directory is
  // turned away before a stream is opened on it.
  if (!std::filesystem::is_regular_file(file, ec)) throw LevelFileError(file.string(), "(file)", "not a readable file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LevelFileError(file.string(), "(file)", "cannot be read");
  // Read one byte past the limit so an oversized file is refused without reading all of it.
  std::string text(kMaxLevelFileBytes + 1, '\0');
  // The buffer holds 1048577 bytes, one over the limit. A file of 3000 bytes ends the read early
  // with gcount at 3000, and the text is cut to that; a file over the limit fills the buffer, and
  // parseLevelJson then refuses the text for its size.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Reaching the end before the buffer is full sets the stream's fail state too, so testing the
  // stream itself would reject ordinary files; bad() reports only real read errors.
  if (in.bad()) throw LevelFileError(file.string(), "(file)", "cannot be read");
  text.resize(static_cast<size_t>(in.gcount()));
  return parseLevel(text, file.string());
}

std::filesystem::path levelFilePath(int n) { return assetsDir() / "levels" / ("level" + std::to_string(n) + ".json"); }

std::string levelName(int n) {
  std::ifstream in(levelFilePath(n), std::ios::binary);
  if (!in) return "";
  // With exceptions switched off, broken JSON comes back as a discarded value, which the next line
  // turns into an empty name.
  const json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("name") || !doc["name"].is_string()) return "";
  return doc["name"].get<std::string>();
}

}  // namespace wh
