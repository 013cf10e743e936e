/*
 * Shows the trailer's prompt while tagged colliders are inside the volume, and starts the caged
 * animal on entry when the level controller has animalInTruckButLater set. OnEnable looks up the
 * trailer script that both trigger handlers use.
 */
#include "game/mission/animalDestroy.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "game/mission/scriptForGameobjects.h"
#include "game/play/GameControllerScript.h"

namespace wh {

void animalDestroy::OnEnable() { Child = engine().findObjectOfType<scriptForGameobjects>(true); }

void animalDestroy::OnTriggerEnter(Collider& other) {
  if (!other.compareTag(tagToDetect)) return;
  ++inside_;
  if (scriptForGameobjects* trailer = Child.get())
    if (Image* prompt = trailer->parkingImage.get()) prompt->gameObject().setActive(true);
  GameControllerScript* gc = engine().findObjectOfType<GameControllerScript>(true);
  if (!gc || !gc->animalInTruckButLater) return;
  debugLog("Called Here at AnimalDestroy");
  Ref<AnimalsOpenInLevels> cage(gc->playerRef ? gc->playerRef->getComponent<AnimalsOpenInLevels>() : nullptr);
  cage->OpenHidden = false;
  cage->Initiate(true, gc->animalIndex);
}

void animalDestroy::OnTriggerExit(Collider& other) {
  // With two colliders inside, the first exit takes the count from 2 to 1 and returns; the second
  // reaches 0 and hides the prompt. An exit at 0 returns before the decrement, so the count never
  // goes negative.
  if (!other.compareTag(tagToDetect) || inside_ == 0 || --inside_ > 0) return;
  if (scriptForGameobjects* trailer = Child.get())
    if (Image* prompt = trailer->parkingImage.get()) prompt->gameObject().setActive(false);
}

}  // namespace wh
