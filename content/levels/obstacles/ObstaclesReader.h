#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// Reads `obstacles` (optional): solid boxes.
std::vector<BoxSpec> readObstacles(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
