/*
 * The call with a target sets the starting pose and schedules the argument-free one, which then
 * tracks the stored target.
 */
#include "game/vehicle/ProjectorScript.h"

#include "engine/Object.h"

namespace wh {

namespace {
constexpr float kHeight = 350.0f;
constexpr float kYawOffset = 90.0f;
}  // namespace

ProjectorScript::ProjectorScript() {
  bindMethod("followPlayer", [this] { followPlayer(); });
}

void ProjectorScript::followPlayer(Object& target) {
  targetTransform = &target;
  transform().setPosition(target.transform().position() + Vec3(0, kHeight, 0));
  turnWith(target);
  invokeRepeating("followPlayer", 0, 0.2);
}

void ProjectorScript::followPlayer() {
  const Object& target = *targetTransform;
  const Vec3 at = target.transform().position();
  // Keeps its own y: a target first at height 2 puts this at 352, even after the target climbs.
  transform().setPosition({at.x, transform().position().y, at.z});
  turnWith(target);
}

void ProjectorScript::turnWith(const Object& target) {
  const Vec3 e = target.transform().eulerAngles();
  // A target yaw of 30 gives 120.
  transform().setEulerAngles({e.x, e.y + kYawOffset, e.z});
}

}  // namespace wh
