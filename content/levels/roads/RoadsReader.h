#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// One stretch of road: a flat strip from `from` to `to` (X/Z) with a width.
struct RoadSpec {
  Vec2 from{0, 0}, to{0, 0};
  float width = 8;
};

/// Most road strips a level may have.
inline constexpr size_t kMaxRoads = 500;

/// Reads `roads` (optional, at most kMaxRoads).
std::vector<RoadSpec> readRoads(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
