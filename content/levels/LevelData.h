#pragma once
// Level files (assets/levels/levelN.json): what a level scene is built from. Format in assets/levels/README.md.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/levels/scenery/ScenerySpec.h"
#include "engine/Math.h"

namespace wh {

/// A bad level file: names the file, the field and the reason.
struct LevelFileError : std::runtime_error {
  LevelFileError(const std::string& file, const std::string& field, const std::string& reason)
      : std::runtime_error(file + ": " + field + ": " + reason), file(file), field(field), reason(reason) {}
  std::string file, field, reason;
};

/// A placed box: centre, size and heading (degrees about Y).
struct BoxSpec {
  Vec3 position{0, 0, 0};
  Vec3 size{1, 1, 1};
  float yaw = 0;
};

/// One stretch of road: a flat strip from `from` to `to` (X/Z) with a width.
struct RoadSpec {
  Vec2 from{0, 0}, to{0, 0};
  float width = 8;
};

/// The destination bay: the zone volume and the counter volumes laid out inside it (local to the bay).
struct DestinationSpec {
  Vec3 position{0, 0, 0};
  float yaw = 0;
  bool reverseParking = false;
  Vec3 zoneSize{4, 3, 10};
  std::vector<Vec3> counters;  ///< local centres of the counter volumes
  Vec3 counterSize{0.4f, 2.0f, 0.4f};
  float fillValue = 1;
  float minimumDistance = 1;
};

/// Everything a level file says.
struct LevelData {
  std::string file;
  std::string name;
  int level = 0;
  std::string mode = "onlyTruck";  ///< onlyTruck, dual or OnlyAnimal
  bool tutorial = false;
  bool reverseCheckpoints = false;
  bool isLevelClearRate = false;
  Vec3 spawnPosition{0, 0, 0};
  float spawnYaw = 0;
  float groundSize = 600;
  std::vector<RoadSpec> roads;
  std::vector<BoxSpec> checkpoints;
  std::vector<BoxSpec> obstacles;
  DestinationSpec destination;
  ScenerySpec scenery;
};

/// Reads and checks a level file; throws LevelFileError on the first problem.
LevelData loadLevelFile(const std::filesystem::path& file);
/// Same, from text (the file name is used in messages).
LevelData parseLevel(const std::string& text, const std::string& fileName);
/// The level file of level `n` under the assets directory.
std::filesystem::path levelFilePath(int n);

}  // namespace wh
