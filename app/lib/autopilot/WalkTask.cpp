#include "app/lib/autopilot/WalkTask.h"

#include "app/lib/Autopilot.h"
#include "content/props/AnimalRoute.h"
#include "engine/Engine.h"
#include "game/play/GameControllerScript.h"
#include "packages/animal/AnimalInput.h"

namespace wh::autopilot {

namespace {
AnimalRoute* penRoute(Engine& e) {
  for (AnimalRoute* r : e.findObjectsOfType<AnimalRoute>())
    if (r->purpose == "pen") return r;
  return nullptr;
}
}  // namespace

bool WalkTask::applies(Autopilot& pilot) {
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay) return false;
  Object* animal = gc->animalref.get();
  return animal && animal->activeInHierarchy() && animal::AnimalInputControl::anyShown(pilot.engine()) &&
         penRoute(pilot.engine());
}

void WalkTask::step(Autopilot& pilot) {
  pilot.press(false, false, false, false);  // the truck waits where it released the animal
  pilot.setPhase("walking the animal to its pen");
  walk_.step(pilot.engine(), pad_, *pilot.level()->animalref, *penRoute(pilot.engine()));
}

}  // namespace wh::autopilot
