/*
 * Drives at the nearest active green cube, or at the nearest blue one when no green is active.
 * applies() stores the target and colour that step() reads, so step() must follow an applies()
 * that returned true.
 */
#include "app/lib/autopilot/CubesTask.h"

#include <limits>

#include "app/lib/Autopilot.h"
#include "app/lib/autopilot/Follow.h"
#include "engine/Object.h"
#include "game/mission/Arena_CubeControls.h"
#include "game/play/GameControllerScript.h"

namespace wh::autopilot {

bool CubesTask::applies(Autopilot& pilot) {
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay) return false;
  const auto v = pilot.vehicle();
  if (!v || pilot.bay()) return false;
  // Every cube, shown or not: the blue ones appear only once the greens are in.
  const auto& cubes = cubes_.objectsWith<Level5_Rounds>(pilot.engine());
  for (const char* colour : {"green", "blue"}) {
    float best = std::numeric_limits<float>::max();
    for (const ObjectRef& ref : cubes) {
      Object* c = ref.get();
      if (!c || !c->activeInHierarchy() || !c->compareTag(colour)) continue;
      const float d = glm::length(c->transform().position() - v->reference);
      if (d < best) best = d, target_ = c->transform().position();
    }
    // A best still at the float maximum means no cube of this colour matched, so the next colour
    // is tried.
    if (best < std::numeric_limits<float>::max()) {
      colour_ = colour;
      return true;
    }
  }
  return false;
}

void CubesTask::step(Autopilot& pilot) {
  pilot.setPhase("collecting the " + colour_ + " cubes");
  // 7 m/s is about 25 km/h; with stop false the vehicle drives on through the cube.
  followToward(pilot, *pilot.vehicle(), target_, 7.0f, false);
}

}  // namespace wh::autopilot
