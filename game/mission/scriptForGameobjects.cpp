#include "game/mission/scriptForGameobjects.h"

#include "engine/Engine.h"
#include "game/play/GameControllerScript.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/CameraConfiguration.h"
#include "packages/vehicle/ChaseCamera.h"

namespace wh {

scriptForGameobjects::scriptForGameobjects() {
  bindMethod("findAnimal", [this] { findAnimal(); });
  bindMethod("checkTruckMap", [this] { checkTruckMap(); });
  bindMethod("callOnTriggerEvent", [this] { callOnTriggerEvent(); });
  bindMethod("activeimage", [this] { activeimage(); });
}

void scriptForGameobjects::Awake() {
  // The lookups run as timed calls after creation: the vehicle carrying the tagged objects is placed later.
  invoke("findAnimal", 0);
  controller = engine().findObjectOfType<GameControllerScript>(true);
  invoke("checkTruckMap", 0);
}

void scriptForGameobjects::findAnimal() {
  Engine& e = engine();
  animal = e.findWithTag("trailerAnimals");
  truckpath = e.findWithTag("path");
  truckmap = e.findWithTag("Truckmap");
  if (Object* gate = e.findWithTag("CageGate")) trailerCageGate = gate->getComponent<Animator>();
  // A number that is not one of the children leaves the whole group as this level's animal.
  if (Object* group = animal.get())
    if (animalNumber >= 0 && animalNumber < static_cast<int>(group->children().size()))
      animal = group->children()[static_cast<size_t>(animalNumber)];
  levelCheck();
}

void scriptForGameobjects::pathToFirstChild() {
  Object* path = truckpath.get();
  if (!path || path->children().empty()) return;
  truckpath = path->children().front();
  truckpath->setActive(true);
}

void scriptForGameobjects::levelCheck() {
  const int level = engine().activeSceneIndex();
  // Each step acts only on what the level has: a missing tagged object is a scene error that skips the step.
  auto setGate = [this](const char* param) {
    if (Animator* gate = trailerCageGate.get()) gate->SetBool(param, true);
  };
  auto showAnimal = [this](bool on) {
    if (Object* a = animal.get()) a->setActive(on);
  };
  if (level == 8) showAnimal(false);
  if (level == 9 || level == 10) {
    showAnimal(false);
    pathToFirstChild();
    setGate("open");
  }
  if (level == 1) setGate("open");
  debugLog(std::to_string(level));
  if (level == 2 || level == 4 || level == 6 || level == 7) {
    setGate("close");
    showAnimal(true);
  }
  if (ToOpenBack) {
    setGate("open");
    pathToFirstChild();
  }
}

void scriptForGameobjects::checkTruckMap() {
  if (controller && controller->onlyTruck)
    if (Object* map = truckmap.get()) map->setActive(false);
}

void scriptForGameobjects::callOnTriggerEvent() {
  // Each step uses only its own references, so a scene that lacks one loses that step and no other.
  onTriggerEvent.invoke();
  if (Object* a = animal.get()) a->setActive(true);
  GameControllerScript* gc = controller.get();
  if (!gc) {
    debugLog("scriptForGameobjects: no level controller");
    return;
  }
  Object* truck = gc->playerRef.get();
  if (auto* map = gc->miniMapScript.get()) map->setFollowTarget(truck);
  vehicle::ChaseCamera* cam = gc->cameraObj ? gc->cameraObj->getComponent<vehicle::ChaseCamera>() : nullptr;
  // The target alone: the close-up distance and height given to the animal stay as they are.
  if (cam) cam->target = truck;
  if (Object* map = truckmap.get()) map->setActive(false);
  if (cam && truck)
    if (auto* config = truck->getComponent<vehicle::CameraConfiguration>()) {
      cam->driverView = config->driverView;
      cam->bonnetView = config->bonnetView;
    }
  if (cam) cam->reacquireTarget();
  if (Object* path = truckpath.get()) path->setActive(false);
  if (Animator* gate = trailerCageGate.get()) {
    gate->SetBool("close", true);
    gate->SetBool("FromOpenToClose", true);
    gate->SetBool("open", false);
    gate->SetBool("FromCloseToOpen", false);
  }
}

void scriptForGameobjects::activeimage() { fadeoutimage->setActive(true); }

}  // namespace wh
