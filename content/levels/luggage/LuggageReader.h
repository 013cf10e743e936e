#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// Loose luggage: spawn points, the volumes that notice drops and returns, and whether the items are placed
/// when the level starts (otherwise a scene event calls "instantiateLuggageObj").
struct LuggageSpec {
  std::vector<Vec3> points;
  std::vector<BoxSpec> drop, back;
  Vec3 itemSize{0.8f, 0.5f, 0.6f};
  bool placeAtStart = false;
  bool present() const { return !points.empty(); }
};

/// Reads `luggage` (optional).
LuggageSpec readLuggage(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
