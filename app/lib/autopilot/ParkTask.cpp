#include "app/lib/autopilot/ParkTask.h"

#include <algorithm>
#include <cmath>

#include "app/lib/Autopilot.h"
#include "app/lib/autopilot/Follow.h"
#include "app/lib/autopilot/Steering.h"
#include "engine/Engine.h"
#include "game/mission/FinalDestination.h"
#include "game/play/GameControllerScript.h"
#include "packages/vehicle/CarController.h"

namespace wh::autopilot {

namespace {
// The bay clears after 3 s on its five counters; standing longer than this, one of them is missed.
constexpr double kStandBeforeRetry = 5.0;
// How far back along the axis a second go starts: room to come in straight.
constexpr float kBackOut = 14.0f;
}  // namespace

bool ParkTask::applies(Autopilot& pilot) {
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay || !pilot.vehicle()) return false;
  const FinalDestination* bay = pilot.bay();
  return bay && bay->MidPoint && !bay->reverseParking;
}

void ParkTask::step(Autopilot& pilot) {
  const auto v = pilot.vehicle();
  const FinalDestination& bay = *pilot.bay();
  // Follow the bay's axis: aim a little ahead of the vehicle along the line through the bay's middle.
  const Transform& zone = bay.transform();
  const Vec3 mid = bay.MidPoint->transform().position();
  const Vec3 axis = glm::normalize(Vec3(zone.forward().x, 0, zone.forward().z));
  const float along = glm::dot(v->reference - mid, axis);  // negative before the middle
  const double now = pilot.engine().time().time;
  if (backingOut_) {
    pilot.setPhase("backing out of the bay for another go");
    // As a reverse park looks behind: the point on the axis behind the vehicle (see ReverseParkTask).
    const Vec3 aim = mid + axis * (along - 7.0f);
    const float wanted =
        std::clamp(-bearing(-v->transform->forward(), v->transform->position(), aim) / 20.0f, -1.0f, 1.0f);
    const SteerPress steer = steerToward(wanted, v->car->steerInput());
    const bool farEnough = along < -kBackOut;
    if (farEnough) backingOut_ = false;
    // The automatic reverses on a held brake; gas against the rolling reverse brakes it.
    pilot.press(farEnough || -v->speed > 2.0f, !farEnough && -v->speed < 1.5f, steer.left, steer.right);
    return;
  }
  const Vec3 aim = mid + axis * (along + lookAhead(v->speed));
  const float left = -along;  // metres still to go
  // Slow down so that the brakes can stop on the middle, with a gentle deceleration.
  const float target = std::min(pilot.cruiseKmh / 3.6f, stoppingSpeed(left, 1.2f, 0.3f, 0.4f));
  if (left < 0.25f) stopping_ = true;  // once on the middle, stay stopped there
  pilot.setPhase(stopping_ ? "stopping in the bay" : "parking");
  followToward(pilot, *v, aim, target, stopping_);
  if (!stopping_ || std::fabs(v->speed) > 0.1f) {
    standingSince_ = -1;
    return;
  }
  if (standingSince_ < 0) standingSince_ = now;
  if (now - standingSince_ > kStandBeforeRetry) {
    stopping_ = false;
    backingOut_ = true;
    standingSince_ = -1;
  }
}

}  // namespace wh::autopilot
