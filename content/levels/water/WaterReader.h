#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// One body of water: the volume that ends the level (its top is the surface) as a box.
using WaterVolumeSpec = BoxSpec;

/// Reads `water` (optional): water volumes.
std::vector<WaterVolumeSpec> readWater(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
