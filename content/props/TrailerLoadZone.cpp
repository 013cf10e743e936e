/*
 * Counts time each frame and, once the vehicle exists and the wait is over, does its work a single
 * time; `placed_` then ends every later Update early.
 */
#include "content/props/TrailerLoadZone.h"

#include <cmath>

#include "engine/Engine.h"
#include "game/play/GameControllerScript.h"

namespace wh {

void TrailerLoadZone::Update() {
  if (placed_) return;
  waited_ += engine().time().deltaTime;
  GameControllerScript* gc = controller.get();
  Object* vehicle = gc ? gc->playerRef.get() : nullptr;
  if (!vehicle || waited_ < settleSeconds) return;
  Object* point = vehicle->findChild("LoadPoint");
  if (!point) point = vehicle->findChild("Trailer/LoadPoint");
  // Without a load point the volume is switched on where it stands and the vehicle is not frozen.
  if (!point) {
    debugLog("TrailerLoadZone: the vehicle has no load point");
    placed_ = true;
    if (Object* v = volume.get()) v->setActive(true);
    return;
  }
  const Vec3 at = point->transform().position();
  const Vec3 f = point->transform().forward();
  transform().setPosition({at.x, groundY, at.z});
  // Only the heading is taken: forward (1, 0, 0) gives a yaw of 90.
  transform().setEulerAngles({0, glm::degrees(std::atan2(f.x, f.z)), 0});
  placed_ = true;
  if (Object* v = volume.get()) v->setActive(true);
  if (freezeVehicle) engine().guarded(*this, "toggleKinematics", [gc] { gc->toggleKinematics(); });
}

}  // namespace wh
