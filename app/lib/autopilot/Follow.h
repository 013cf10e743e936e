#pragma once
// Driving forward toward a point at a speed: what the chain and a straight park share.
#include "app/lib/Autopilot.h"

namespace wh::autopilot {

/// Steers toward `aim` and holds `targetSpeed` (m/s), slower into sharp bends, keeping clear of the hazards (which
/// may bend the aim and lower the speed); with `stop` it brakes to a standstill instead. Returns the bearing to
/// the aim it steered at, degrees.
float followToward(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3 aim, float targetSpeed, bool stop);

}  // namespace wh::autopilot
