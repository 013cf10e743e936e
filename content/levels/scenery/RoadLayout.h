#pragma once
// The level's roads as drawn: straight strips joined into chains with rounded bends, and the junctions where
// three or more ends meet, a road ends on another's side, or two cross.
#include <vector>

#include "content/levels/LevelData.h"

namespace wh::scenery {

/// Where roads meet: a patch of asphalt without kerbs or markings, as far as `radius` along each road.
struct RoadJunction {
  Vec2 centre{0, 0};
  float radius = 0;
};

/// One run of road of one width: its centre line (x, z), bends rounded.
struct RoadChain {
  std::vector<Vec2> centre;
  float width = 8;
};

/// The whole network.
struct RoadLayout {
  std::vector<RoadChain> chains;
  std::vector<RoadJunction> junctions;
  /// Pieces of `path` lying outside every junction grown by `margin`, in order.
  std::vector<std::vector<Vec2>> outsideJunctions(const std::vector<Vec2>& path, float margin) const;
  /// The patch of junction `j`: the convex outline of the roads' strips where they leave its circle, each strip
  /// widened by `grow` on both sides (0: the asphalt, the verges' width: the gravel under it). It fills the corners
  /// between the roads and nothing beyond their edges; a junction no chain leaves is its circle.
  std::vector<Vec2> junctionOutline(const RoadJunction& j, float grow) const;
};

/// Lays out `roads`: chains through the joints where exactly two ends of equal width meet, junctions elsewhere.
RoadLayout layoutRoads(const std::vector<RoadSpec>& roads);
/// Distance from `p` to the nearest road's edge (negative on a road); a large number when there are none.
float distanceToRoads(const std::vector<RoadSpec>& roads, const Vec2& p);
/// Points along `path` offset sideways by `offset` (positive: to the right of the direction of travel), corners
/// mitred so the offset line stays parallel.
std::vector<Vec2> offsetPath(const std::vector<Vec2>& path, float offset);

}  // namespace wh::scenery
