/*
 * Drives to the middle of an active release zone, brakes there and taps the ReleaseAnimal button.
 * applies() finds and keeps the zone that step() drives to, and gives way once the animal's
 * controls are shown.
 */
#include "app/lib/autopilot/ReleaseTask.h"

#include "app/lib/Autopilot.h"
#include "app/lib/autopilot/Follow.h"
#include "app/lib/autopilot/Steering.h"
#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Tap.h"
#include "game/mission/truckCubeScript.h"
#include "game/play/GameControllerScript.h"
#include "packages/animal/AnimalInput.h"

namespace wh::autopilot {

bool ReleaseTask::applies(Autopilot& pilot) {
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay || !pilot.vehicle()) return false;
  if (animal::AnimalInputControl::anyShown(pilot.engine())) return false;  // released: the walk's turn
  if (!zone_ || !zone_->isActiveAndEnabled()) {
    zone_.reset();
    // The search runs only on every 25th frame, so a new zone may be noticed late; if several are
    // found, the last one is kept.
    if (pilot.engine().time().frameCount % 25 == 0)
      for (truckCubeScript* z : pilot.engine().findObjectsOfType<truckCubeScript>()) zone_ = z;
  }
  return static_cast<bool>(zone_);
}

void ReleaseTask::step(Autopilot& pilot) {
  const auto v = pilot.vehicle();
  Engine& e = pilot.engine();
  const Vec3 mid = zone_->transform().position();
  const float left = glm::length(Vec2(mid.x - v->reference.x, mid.z - v->reference.z));
  // This latches until reset(): rolling back out beyond 2 m does not start the drive again.
  if (left < 2.0f) stopping_ = true;
  const float target = std::min(pilot.cruiseKmh / 3.6f, stoppingSpeed(left, 1.2f, 0.5f, 0.5f));
  followToward(pilot, *v, mid, target, stopping_);
  if (!stopping_) {
    pilot.setPhase("driving to the release point");
    return;
  }
  pilot.setPhase("releasing the animal");
  // Tap only when nearly at rest, rolling either way, and once the button is drawn.
  if (std::fabs(v->speed) < 0.2f && drawnButton(drawnElements(e), "ReleaseAnimal")) pilot.tap("ReleaseAnimal");
}

}  // namespace wh::autopilot
