#pragma once
// Level files (assets/levels/levelN.json): what a level scene is built from. Format in assets/levels/README.md.
// Each feature family (roads, obstacles, ...) reads its own part in content/levels/<family>/; parseLevel orders
// the readers.
#include <filesystem>
#include <string>
#include <vector>

#include "content/levels/LevelFileError.h"
#include "content/levels/LevelReader.h"
#include "content/levels/animals/AnimalsReader.h"
#include "content/levels/checkpoints/CheckpointsReader.h"
#include "content/levels/cutscenes/OpeningCutscene.h"
#include "content/levels/destination/DestinationReader.h"
#include "content/levels/effects/EffectsReader.h"
#include "content/levels/fleet/Fleet.h"
#include "content/levels/ground/GroundReader.h"
#include "content/levels/luggage/LuggageReader.h"
#include "content/levels/objective/ObjectiveReader.h"
#include "content/levels/obstacles/ObstaclesReader.h"
#include "content/levels/roads/RoadsReader.h"
#include "content/levels/scenery/SceneryReader.h"
#include "content/levels/spawn/SpawnReader.h"
#include "content/levels/stops/BusStops.h"
#include "content/levels/stops/CheckStops.h"
#include "content/levels/terrain/TerrainCutsReader.h"
#include "content/levels/traffic/TrafficReader.h"
#include "content/levels/water/WaterReader.h"
#include "content/levels/zones/ZonesReader.h"

namespace wh {

/// Longest level name, in bytes.
inline constexpr size_t kMaxLevelNameBytes = 80;

/// Which vehicles a level is played with; the file's `mode`, parsed once.
enum class LevelMode { onlyTruck, dual, OnlyAnimal };

/// Everything a level file says.
struct LevelData {
  std::string file;
  std::string name;
  int level = 0;
  LevelMode mode = LevelMode::onlyTruck;
  FleetKind fleet = FleetKind::any;
  bool tutorial = false;
  bool isLevelClearRate = false;
  GroundSpec ground;
  SpawnSpec spawn;
  std::vector<RoadSpec> roads;
  CheckpointsSpec checkpoints;
  std::vector<BoxSpec> obstacles;
  DestinationSpec destination;
  std::vector<FlatSpec> flats;
  std::vector<WaterVolumeSpec> water;
  LuggageSpec luggage;
  TrafficSpec traffic;
  ZonesSpec zones;
  EffectsSpec effects;
  std::optional<OpeningCutsceneSpec> openingCutscene;
  std::vector<BusStopSpec> busStops;
  std::vector<BoxSpec> checkStops;
  ScenerySpec scenery;
  AnimalsSpec animals;
  GaugesSpec gauges;
};

/// Reads and checks a level file; throws LevelFileError on the first problem.
LevelData loadLevelFile(const std::filesystem::path& file);
/// Same, from text (the file name is used in messages).
LevelData parseLevel(const std::string& text, const std::string& fileName);
/// The level file of level `n` under the assets directory.
std::filesystem::path levelFilePath(int n);
/// The name level `n`'s file gives it ("Night Roadworks"), for a menu's level tiles; empty when level `n` has no
/// readable file. Only the name is read: the game has checked every level file when it started.
std::string levelName(int n);

}  // namespace wh
