#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// Most obstacles a level may have.
inline constexpr size_t kMaxObstacles = 1000;

/// Reads `obstacles` (optional, at most kMaxObstacles): solid boxes.
std::vector<BoxSpec> readObstacles(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
