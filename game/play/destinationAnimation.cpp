/*
 * Stages the arrival in one pass of Start: the vehicle found by tag moves to busPosition, the
 * cutscene starts, the arrival camera comes on and the tagged doors go to the door tracks. Update
 * then runs the timer that brings the driving canvas back and turns that camera off.
 */
#include "game/play/destinationAnimation.h"

#include "engine/Engine.h"
#include "packages/cutscene/Cutscene.h"

namespace wh {

namespace {

void bind(ObjectRef& group, Object* actor) {
  // The whole actor list is replaced, so binding again leaves just the new door; a group without
  // this track is skipped.
  if (auto* track = group->getComponent<cutscene::ActorTrackGroup>()) track->actors = {ObjectRef(actor)};
}

}  // namespace

void destinationAnimation::Start() {
  busRoot = engine().findWithTag("Player");
  Transform& bus = busRoot->transform();
  bus.setPosition(busPosition->transform().position());
  bus.setEulerAngles(busPosition->transform().eulerAngles());
  drivingCanvasDeactivateTimer = 0;
  destination_cutscene->Play();
  drivingCanvasDeactivate = true;
  destinationAnimationCamera->setActive(true);
  getDoors(engine().findWithTag("LeftDoor"), engine().findWithTag("RightDoor"));
  animationCharaters->setActive(true);
}

void destinationAnimation::getDoors(Object* firstDoor, Object* secondDoor) {
  doorOne = firstDoor;
  doorTwo = secondDoor;
  bind(busDoorAnimationLeft, firstDoor);
  bind(busDoorAnimationRight, secondDoor);
}

void destinationAnimation::Update() {
  // Hidden and shown again every frame once the time is up, so it stays visible from then on.
  drivingCanvas->setActive(false);
  drivingCanvasDeactivateTimer += static_cast<float>(engine().time().deltaTime);
  if (drivingCanvasDeactivateTimer > static_cast<float>(drivingCanvasDeactivateTime)) {
    drivingCanvas->setActive(true);
    drivingCanvasDeactivate = false;
    destinationAnimationCamera->setActive(false);
  }
}

}  // namespace wh
