#pragma once
#include "content/levels/LevelReader.h"

namespace wh {

/// Where the vehicle is placed when the level starts.
struct SpawnSpec {
  Vec3 position{0, 0, 0};
  float yaw = 0;  ///< degrees about Y
};

/// Reads `spawn` (required).
SpawnSpec readSpawn(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
