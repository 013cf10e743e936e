/*
 * Turns a bus's wait in the trigger into a cutscene and then back into driving. OnTriggerEnter
 * records the bus and may start the hold, Update runs completeStop once holdFor returns true, and
 * drivingCanvasDeactivate then makes Update time the return of the interface. remove_arrowpointers
 * polls remove_pointers_activate to hide its arrows.
 */
#include "game/play/subObjective.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/play/subObjectiveAnimationActivate.h"
#include "packages/cutscene/Cutscene.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

subObjective::subObjective() { desiredTag = "Player"; }

void subObjective::Start() {
  minimap = engine().findWithTag("MiniMap");
  drivingCanvasDeactivate = false;
  drivingCanvasDeactivateTimer = 0;
  remove_pointers_activate = false;
  resetAndScheduleSign();
}

void subObjective::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) {
    debugLog(other.gameObject().tag());
    return;
  }
  // The root is kept so that completeStop moves the whole bus, not just the object that was hit;
  // it is recorded even when reverseParking keeps the timer from starting here.
  busRoot = &other.gameObject().root();
  if (!reverseParking) startTimer = true;
}

void subObjective::OnTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player")) stopHold();
}

void subObjective::Update() {
  if (holdFor(6)) completeStop();
  if (drivingCanvasDeactivate) {
    drivingCanvas->setActive(false);
    drivingCanvasDeactivateTimer += static_cast<float>(engine().time().deltaTime);
    if (drivingCanvasDeactivateTimer > static_cast<float>(drivingCanvasDeactivateTime)) {
      drivingCanvas->setActive(true);
      minimap->setActive(true);
      final_distination->setActive(true);
      drivingCanvasDeactivate = false;
      animationCamera->setActive(false);
    }
  }
}

void subObjective::deactiveSubObjectiveMarker() {
  if (auto* icon = gameObject().getComponent<minimap::MapItem>()) icon->setShown(false);
}

void subObjective::getDoors(Object* firstDoor) {
  doorOne = firstDoor;
  // The list is replaced, not extended, so the track ends up with this door alone; without a track
  // only doorOne changes.
  if (auto* track = busDoorAnimationLeft->getComponent<cutscene::ActorTrackGroup>())
    track->actors = {ObjectRef(firstDoor)};
}

void subObjective::completeStop() {
  deactiveSubObjectiveMarker();
  parkingSign->setActive(false);
  minimap->setActive(false);
  animationCamera->setActive(true);
  Airport->Play();
  drivingCanvasDeactivate = true;
  minimap_projection->setActive(true);
  subObjective_minimap_projection->setActive(false);
  remove_pointers_activate = true;
  getDoors(engine().findWithTag("door"));
  Transform& bus = busRoot->transform();
  bus.setPosition(busPosition);
  bus.setEulerAngles(busRotation);
  // The 10 seconds must outlast drivingCanvasDeactivateTime, 8 by default, because Update on this
  // object brings the interface back.
  engine().destroy(gameObject(), 10);
  startTimer = false;
  script->setEnabled(true);
}

}  // namespace wh
