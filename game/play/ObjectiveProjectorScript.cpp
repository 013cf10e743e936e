/*
 * Start copies the objective's X and Z once, so later moves are not followed.
 */
#include "game/play/ObjectiveProjectorScript.h"

#include "engine/Object.h"

namespace wh {

void ObjectiveProjectorScript::Start() {
  const Vec3 goal = objectiveTransform->transform().position();
  Transform& t = transform();
  t.setPosition({goal.x, t.position().y, goal.z});
}

}  // namespace wh
