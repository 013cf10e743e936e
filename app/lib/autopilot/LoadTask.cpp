/*
 * Gets the animal into the trailer while the level is still in its objective state, walking it
 * along the "load" route until the load button is drawn and then tapping that. step() uses the
 * level, the animal and the route without checking them, so it relies on applies() having just
 * returned true.
 */
#include "app/lib/autopilot/LoadTask.h"

#include "app/lib/Autopilot.h"
#include "content/props/AnimalRoute.h"
#include "content/props/TrailerLoadZone.h"
#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Tap.h"
#include "game/play/GameControllerScript.h"
#include "packages/animal/AnimalInput.h"

namespace wh::autopilot {

bool LoadTask::applies(Autopilot& pilot) {
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isObjective) return false;
  Object* animal = gc->animalref.get();
  return animal && animal->activeInHierarchy() && animal::AnimalInputControl::anyShown(pilot.engine()) &&
         findRoute(pilot.engine(), route_, "load");
}

void LoadTask::step(Autopilot& pilot) {
  Engine& e = pilot.engine();
  GameControllerScript& gc = *pilot.level();
  AnimalRoute& route = *findRoute(e, route_, "load");
  // Looked for before anything else, so the walk ends as soon as the button is drawn.
  if (drawnButton(drawnElements(e), "LoadAnimal")) {
    pad_.letGo(e);
    pilot.setPhase("loading the animal");
    pilot.tap("LoadAnimal");
    return;
  }
  // The loading volume stands behind the vehicle only once the vehicle has settled.
  const Object* goal = route.goal.get();
  const auto* zone = goal ? goal->getComponentInParent<TrailerLoadZone>() : nullptr;
  // A goal with no TrailerLoadZone on or above it has nothing to wait for, and the walk starts at
  // once.
  if (zone && !zone->placed()) {
    pad_.letGo(e);
    pilot.setPhase("waiting for the truck to settle");
    return;
  }
  pilot.setPhase("walking the animal to the trailer");
  walk_.step(e, pad_, *gc.animalref, route);
}

}  // namespace wh::autopilot
