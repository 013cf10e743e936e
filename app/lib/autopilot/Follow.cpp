#include "app/lib/autopilot/Follow.h"

#include "app/lib/autopilot/Steering.h"
#include "packages/vehicle/CarController.h"

namespace wh::autopilot {

float followToward(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3 aim, float targetSpeed, bool stop) {
  if (!stop) pilot.keepClear(v, aim, targetSpeed);
  // The wanted lock follows the bearing; the buttons move the wheels toward it.
  const float b = bearingTo(*v.transform, aim);
  const SteerPress steer = steerToward(std::clamp(b / 25.0f, -1.0f, 1.0f), v.car->steerInput());
  targetSpeed = std::min(targetSpeed, std::max(3.0f, targetSpeed * (1.0f - std::fabs(b) / 90.0f)));
  bool gas = false, brake = false;
  if (stop) {
    brake = v.speed > 0.15f;  // brake to a standstill; at a standstill brake would select reverse
  } else if (v.speed < targetSpeed - 0.3f) {
    gas = true;
  } else if (v.speed > targetSpeed + 1.0f) {
    brake = true;
  }
  pilot.press(gas, brake, steer.left, steer.right);
  pilot.traceDrive(aim, b);
  return b;
}

}  // namespace wh::autopilot
