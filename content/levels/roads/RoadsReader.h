#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// One stretch of road: a flat strip from `from` to `to` (X/Z) with a width.
struct RoadSpec {
  Vec2 from{0, 0}, to{0, 0};
  float width = 8;
};

/// Reads `roads` (optional).
std::vector<RoadSpec> readRoads(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
