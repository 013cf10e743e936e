#pragma once
// Stops on the way that only ask the vehicle to stand still a while (`checkStops` in the level file): a weigh
// station, a pump station. Held 5 s, one is gone and the level goes on.
#include <vector>
#include <nlohmann/json_fwd.hpp>

#include "content/levels/LevelReader.h"

namespace wh {

struct LevelBuild;

/// Reads `checkStops` (absent: none; at most 8): each a volume, `position`, `size`, `yaw`.
std::vector<BoxSpec> readCheckStops(const LevelReader& r, const nlohmann::json& doc);

/// Builds each stop's volume, floor marking, sign and marker with its `FinalDestinationCheck`.
void buildCheckStops(LevelBuild& b);

}  // namespace wh
