#pragma once
#include "content/levels/LevelReader.h"

namespace wh {

/// Edge of the drivable ground square, centred on the origin, when the file gives none: the drawn ground's.
inline constexpr float kDefaultGroundSize = 800;
/// How far inside the rim every placed part (spawn, roads, gates, bay, obstacles) must be, in metres.
inline constexpr float kGroundMargin = 10;

/// The square of ground a level is driven on; a solid rim stands along its edge.
struct GroundSpec {
  float size = kDefaultGroundSize;  ///< edge length, metres
};

/// Reads `groundSize` (optional, 50 to 5000).
GroundSpec readGround(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
