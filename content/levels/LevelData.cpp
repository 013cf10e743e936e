#include "content/levels/LevelData.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace wh {

namespace {

using nlohmann::json;

LevelMode readMode(const LevelReader& r, const json& doc) {
  if (!doc.contains("mode")) return LevelMode::onlyTruck;
  if (!doc["mode"].is_string()) r.fail("mode", "expected a text");
  const std::string mode = doc["mode"].get<std::string>();
  if (mode == "onlyTruck") return LevelMode::onlyTruck;
  if (mode == "dual") return LevelMode::dual;
  if (mode == "OnlyAnimal") return LevelMode::OnlyAnimal;
  r.fail("mode", "must be onlyTruck, dual or OnlyAnimal, got '" + mode + "'");
}

}  // namespace

// The level-wide fields first, then each family's reader in file order. A new feature family adds its reader here.
LevelData parseLevel(const std::string& text, const std::string& fileName) {
  LevelReader r(fileName);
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
  L.mode = readMode(r, doc);
  L.fleet = readFleet(r, doc);
  L.tutorial = r.boolOr(doc, "tutorial", "", false);
  L.isLevelClearRate = r.boolOr(doc, "rateUs", "", false);
  L.groundSize = r.numberOr(doc, "groundSize", "", 600, 50, 5000);

  L.spawn = readSpawn(r, doc);
  L.roads = readRoads(r, doc);
  L.checkpoints = readCheckpoints(r, doc);
  L.obstacles = readObstacles(r, doc);
  L.destination = readDestination(r, doc);
  L.animals = readAnimals(r, doc, L.mode != LevelMode::onlyTruck);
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
