#include "app/lib/autopilot/BackIn.h"

#include "app/lib/autopilot/Steering.h"
#include "packages/vehicle/CarController.h"

namespace wh::autopilot {

void BackIn::step(Autopilot& pilot, const Autopilot::Vehicle& v, const Vec3& mid, const Vec3& inward, float turnPoint,
                  const Words& words) {
  const Transform& t = *v.transform;
  const Vec3 out = -glm::normalize(Vec3(inward.x, 0, inward.z));  // the way the vehicle faces when backed in
  const float beyond = glm::dot(v.reference - mid, out);          // metres past the middle, on the way out
  const float speed = v.speed;
  bool gas = false, brake = false;
  float wanted = 0;
  Vec3 aim;
  if (!backingIn_) {
    pilot.setPhase(words.past);
    aim = mid + out * (beyond + lookAhead(speed));
    wanted = std::clamp(bearingTo(t, aim) / 25.0f, -1.0f, 1.0f);
    const float toGo = turnPoint - beyond;
    const float target = std::min(pilot.cruiseKmh / 3.6f, stoppingSpeed(toGo, 1.2f, 0.3f, 0.4f));
    if (toGo < 0.25f) {
      brake = speed > 0.15f;
      if (!brake) backingIn_ = true;  // standing past the place: back in from here
    } else if (speed < target - 0.3f) {
      gas = true;
    } else if (speed > target + 1.0f) {
      brake = true;
    }
  } else {
    // Looking backwards, the point to reach is on the axis behind the vehicle; reversing with the wheels turned
    // right swings the rear to the left of that view, hence the sign.
    const float lookBehind = std::clamp(std::fabs(speed) * 2.0f + 5.0f, 5.0f, 9.0f);
    aim = mid + out * (beyond - lookBehind);
    wanted = std::clamp(-bearing(-t.forward(), t.position(), aim) / 20.0f, -1.0f, 1.0f);
    const float backSpeed = -speed;
    const float target = std::min(1.8f, stoppingSpeed(beyond, 0.8f, 0.3f, 0.3f));
    if (beyond < 0.25f) stopping_ = true;
    if (stopping_) {
      pilot.setPhase(words.stopping);
      gas = backSpeed > 0.15f;  // gas against a rolling reverse brakes it
    } else {
      pilot.setPhase(words.backing);
      if (backSpeed < target - 0.2f)
        brake = true;  // the automatic reverses on a held brake
      else if (backSpeed > target + 0.5f)
        gas = true;
    }
  }
  const SteerPress steer = steerToward(wanted, v.car->steerInput());
  pilot.press(gas, brake, steer.left, steer.right);
  pilot.traceDrive(aim, wanted * 25.0f);
}

}  // namespace wh::autopilot
