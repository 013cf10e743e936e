#include "app/lib/series/LevelSeries.h"

#include <filesystem>

#include "content/GameScenes.h"
#include "content/levels/LevelData.h"
#include "game/play/GameControllerScript.h"

namespace wh::series {

namespace {

SeriesLevel describe(const LevelData& data, int number) {
  SeriesLevel l;
  l.number = number;
  l.name = data.name;
  l.fleet = data.fleet;
  l.tutorial = data.tutorial;
  // A level that releases its animal ends in the pen; its bay is never driven to.
  l.bay = data.destination.kind == DestinationKind::bay && !data.animals.release;
  l.reverseBay = l.bay && data.destination.reverseParking;
  l.reverseHold =
      data.destination.kind == DestinationKind::hold && data.destination.reverseParking && !data.animals.release;
  for (const RoadSpec& r : data.roads) l.roadMetres += glm::length(r.to - r.from);
  l.countdown = GameControllerScript::defaultCountdown(number);
  const auto& catalogue = vehicleCatalogue();
  for (size_t v = 0; v < catalogue.size(); ++v)
    if (fleetAllows(data.fleet, catalogue[v])) l.vehicles.push_back(static_cast<int>(v));
  return l;
}

}  // namespace

std::vector<SeriesLevel> levelSeries() {
  std::vector<SeriesLevel> out;
  // The same files, and the same order, as the game's build list.
  for (int n = 1; n < SceneIndex::MainMenu; ++n) {
    const auto file = levelFileOf(n);
    if (std::filesystem::exists(file)) out.push_back(describe(loadLevelFile(file), n));
  }
  return out;
}

const char* fleetName(FleetKind kind) {
  switch (kind) {
    case FleetKind::trailer: return "trailer";
    case FleetKind::bus: return "bus";
    case FleetKind::any: break;
  }
  return "any";
}

}  // namespace wh::series
