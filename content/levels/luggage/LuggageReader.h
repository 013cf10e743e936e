#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// Most items, and most drop or return volumes, a level may have.
inline constexpr size_t kMaxLuggageItems = 32;
inline constexpr size_t kMaxLuggageVolumes = 16;

/// Loose luggage: spawn points, the volumes that notice drops and returns, and whether the items are placed
/// when the level starts (otherwise a scene event calls "instantiateLuggageObj").
struct LuggageSpec {
  std::vector<Vec3> points;
  std::vector<BoxSpec> drop, back;
  Vec3 itemSize{0.8f, 0.5f, 0.6f};
  bool placeAtStart = false;
  /// Points and volumes are in the space of the player's vehicle's roof rack and ride with it.
  bool onRack = false;
  bool present() const { return !points.empty(); }
};

/// Reads `luggage` (optional).
LuggageSpec readLuggage(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
