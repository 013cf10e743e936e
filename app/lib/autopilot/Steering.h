#pragma once
// Arithmetic every driving task shares: angles, a stopping speed profile, and how a wanted wheel lock becomes
// presses of the steering buttons.
#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace wh::autopilot {

/// An angle in degrees brought into -180..180.
inline float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

/// Signed angle (degrees, positive to the right) from the direction `facing` to the point `to` seen from `from`,
/// in the ground plane.
inline float bearing(const Vec3& facing, const Vec3& from, const Vec3& to) {
  const Vec3 d = to - from;
  return wrapDegrees(glm::degrees(std::atan2(d.x, d.z) - std::atan2(facing.x, facing.z)));
}

/// Signed angle from the vehicle's heading to a point.
inline float bearingTo(const Transform& t, const Vec3& point) { return bearing(t.forward(), t.position(), point); }

/// The fastest speed (m/s) from which braking at `decel` (m/s²) stops `distance` metres on, less `margin`, plus a
/// creeping `floor` so the last metres are still covered: v = sqrt(2 a d).
inline float stoppingSpeed(float distance, float decel, float margin, float floor) {
  return std::sqrt(2.0f * decel * std::max(0.0f, distance - margin)) + floor;
}

/// The steering buttons to hold this frame.
struct SteerPress {
  bool left = false, right = false;
};

/// The buttons move the wheels toward the wanted lock; within the dead band they rest, or the wheels would
/// chatter from side to side.
inline SteerPress steerToward(float wanted, float now) {
  constexpr float kDeadBand = 0.06f;
  return {wanted<now - kDeadBand, wanted> now + kDeadBand};
}

/// How far ahead (metres) to aim along a line at a speed (m/s).
inline float lookAhead(float speed) { return std::clamp(std::fabs(speed) * 1.6f + 4.0f, 5.0f, 14.0f); }

}  // namespace wh::autopilot
