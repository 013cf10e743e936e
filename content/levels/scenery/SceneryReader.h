#pragma once
// The level file's optional "scenery" block: how the level's surroundings are dressed. The same seed gives the
// same trees, rocks, fences and hills on every run.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace wh {

/// A stretch of still water: a lake or a river's reach, drawn only (a road across it gets a bridge's railings).
struct WaterSpec {
  float x = 0, z = 0;             ///< centre
  float width = 10, length = 10;  ///< across and along (before the turn)
  float yaw = 0;                  ///< degrees about +Y
};

/// What a level's dressing is generated from.
struct ScenerySpec {
  uint32_t seed = 1;      ///< defaults to the level number
  float trees = 1;        ///< density of trees, 0 (none) to 4; 1 is about one per 1500 m²
  float rocks = 1;        ///< density of rocks, 0 to 4
  bool fences = true;     ///< field fences along the longer stretches of road
  bool buildings = true;  ///< a few farm buildings beside the roads
  bool hills = true;      ///< hills beyond the ground's edge
  bool solid = true;      ///< trees, rocks and buildings stop vehicles (fences and hills never do)
  std::vector<WaterSpec> water;
};

/// Reads `doc["scenery"]` (absent: the defaults, seeded with `level`); throws LevelFileError naming
/// "scenery.<field>" on a bad value.
ScenerySpec readScenery(const nlohmann::json& doc, const std::string& file, int level);

}  // namespace wh
