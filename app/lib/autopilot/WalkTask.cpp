/*
 * Walks the released animal to its pen while the truck stands still. `applies` checks game state,
 * animal, controls and route, and `step` then hands the route to `walk_`, which works through
 * `pad_`.
 */
#include "app/lib/autopilot/WalkTask.h"

#include "app/lib/Autopilot.h"
#include "content/props/AnimalRoute.h"
#include "engine/Engine.h"
#include "game/play/GameControllerScript.h"
#include "packages/animal/AnimalInput.h"

namespace wh::autopilot {

bool WalkTask::applies(Autopilot& pilot) {
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay) return false;
  Object* animal = gc->animalref.get();
  return animal && animal->activeInHierarchy() && animal::AnimalInputControl::anyShown(pilot.engine()) &&
         findRoute(pilot.engine(), route_, "pen");
}

void WalkTask::step(Autopilot& pilot) {
  pilot.press(false, false, false, false);  // the truck waits where it released the animal
  pilot.setPhase("walking the animal to its pen");
  // Neither pointer is tested here: `step` runs only in a frame where `applies` said yes, having
  // found both.
  walk_.step(pilot.engine(), pad_, *pilot.level()->animalref, *findRoute(pilot.engine(), route_, "pen"));
}

}  // namespace wh::autopilot
