#pragma once
// The driver's way round things on the ground: water, fallen stones, cones and cars that stay stopped. Each is
// a rectangle on the ground; a straight run to the aim that would cross one is bent round its nearest corner.
#include <array>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace wh::autopilot {

/// A rectangle on the ground (X/Z): centre, half sizes along its own axes, heading in degrees.
struct GroundBox {
  Vec2 centre{0, 0};
  Vec2 half{1, 1};
  float yaw = 0;
  /// Grown by `m` on every side.
  GroundBox inflated(float m) const { return {centre, half + Vec2(m), yaw}; }
  /// True if the point lies inside.
  bool contains(Vec2 p) const;
  /// True if the segment from `a` to `b` passes through the inside.
  bool crossedBy(Vec2 a, Vec2 b) const;
  /// The four corners, world X/Z.
  std::array<Vec2, 4> corners() const;
};

/// Joins boxes whose gaps are narrower than `gap` (a row of cones is one obstacle, not a slalom).
std::vector<GroundBox> clusterBoxes(const std::vector<GroundBox>& boxes, float gap);

/// Where to steer to get from `from` to `aim` without crossing any box (already grown by the clearance wanted):
/// `aim` itself when the way is clear, else the corner of the first box in the way that makes the shortest run,
/// corners on the right of the direction of travel counting `rightPenalty` metres longer (overtake on the left).
Vec2 steerAround(Vec2 from, Vec2 aim, const std::vector<GroundBox>& boxes, float rightPenalty = 0);

}  // namespace wh::autopilot
