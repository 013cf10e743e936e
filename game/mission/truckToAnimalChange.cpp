/*
 * Carries out the truck-to-animal hand-over in two stages. One second after Awake, findAnimal
 * narrows tagged groups to the one animal and path used later. CalltruckEvent then shows that
 * animal and points the minimap and chase camera at the controller's animalref, a separate
 * reference.
 */
#include "game/mission/truckToAnimalChange.h"

#include "engine/Engine.h"
#include "game/mission/scriptForGameobjects.h"
#include "game/play/GameControllerScript.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/ChaseCamera.h"

namespace wh {

truckToAnimalChange::truckToAnimalChange() {
  bindMethod("findAnimal", [this] { findAnimal(); });
  bindMethod("CalltruckEvent", [this] { CalltruckEvent(); });
}

void truckToAnimalChange::Awake() {
  invoke("findAnimal", 1);
  controller = engine().findObjectOfType<GameControllerScript>(true);
  child1 = engine().findObjectOfType<scriptForGameobjects>(true);
}

void truckToAnimalChange::findAnimal() {
  Engine& e = engine();
  ChangePosition = e.findWithTag("Animalposition");
  animal = e.findWithTag("forestAnimal");
  truckpath = e.findWithTag("path");
  idolAnimalCube = e.findWithTag("idolAnimals");
  // Narrowed from the tagged parent to its first child; a parent without children leaves this
  // null, and CalltruckEvent then shows no path.
  if (Object* path = truckpath.get()) truckpath = path->children().empty() ? nullptr : path->children().front();
  // An animalNumber outside the group, such as 3 with three children, keeps the whole group as the
  // animal.
  if (Object* group = animal.get())
    if (animalNumber >= 0 && animalNumber < static_cast<int>(group->children().size()))
      animal = group->children()[static_cast<size_t>(animalNumber)];
}

void truckToAnimalChange::CalltruckEvent() {
  onTriggerEvent.invoke();
  if (Object* a = animal.get()) a->setActive(true);
  GameControllerScript* gc = controller.get();
  // By now the listeners have run and the animal is shown; only the map, camera and path steps are
  // given up.
  if (!gc) {
    debugLog("truckToAnimalChange: no level controller");
    return;
  }
  Object* walker = gc->animalref.get();
  if (auto* map = gc->miniMapScript.get()) map->setFollowTarget(walker);
  if (scriptForGameobjects* trailer = child1.get())
    if (Object* map = trailer->truckmap.get()) map->setActive(true);
  Object* camObj = gc->cameraObj.get();
  if (auto* cam = camObj ? camObj->getComponent<vehicle::ChaseCamera>() : nullptr) {
    cam->setTarget(walker);
    cam->distance = 2;
    cam->height = 2;
    cam->reacquireTarget();
  }
  if (Object* path = truckpath.get()) path->setActive(true);
  if (camObj) camObj->transform().setRotation(transform().rotation() * eulerToQuat({1, 0, 1}));
}

}  // namespace wh
