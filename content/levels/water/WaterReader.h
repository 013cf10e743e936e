#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// One body of water: the volume that ends the level (its top is the surface) as a box.
using WaterSpec = BoxSpec;

/// Reads `water` (optional): water volumes.
std::vector<WaterSpec> readWater(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
