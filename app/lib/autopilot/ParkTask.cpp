#include "app/lib/autopilot/ParkTask.h"

#include "app/lib/Autopilot.h"
#include "app/lib/autopilot/Follow.h"
#include "app/lib/autopilot/Steering.h"
#include "game/mission/FinalDestination.h"
#include "game/play/GameControllerScript.h"

namespace wh::autopilot {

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
  const Vec3 aim = mid + axis * (along + lookAhead(v->speed));
  const float left = -along;  // metres still to go
  // Slow down so that the brakes can stop on the middle, with a gentle deceleration.
  const float target = std::min(pilot.cruiseKmh / 3.6f, stoppingSpeed(left, 1.2f, 0.3f, 0.4f));
  if (left < 0.25f) stopping_ = true;  // once on the middle, stay stopped there
  pilot.setPhase(stopping_ ? "stopping in the bay" : "parking");
  followToward(pilot, *v, aim, target, stopping_);
}

}  // namespace wh::autopilot
