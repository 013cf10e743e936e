/*
 * Clears the level when a body tagged TagToDetect enters, then runs the event list, hides the
 * released animal and destroys the entering body. Separately, with isGateToBeOpened set, the
 * tagged gate receives the outline material and a repeating call blinks it.
 */
#include "game/mission/LevelClearAnimal.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/truckToAnimalChange.h"
#include "game/play/GameControllerScript.h"

namespace wh {

LevelClearAnimal::LevelClearAnimal() {
  bindMethod("findGate", [this] { findGate(); });
  bindMethod("animateShader", [this] { animateShader(); });
  bindMethod("callevent", [this] { callevent(); });
}

void LevelClearAnimal::Start() {
  controller = engine().findObjectOfType<GameControllerScript>(true);
  child = engine().findObjectOfType<truckToAnimalChange>(true);
  if (isGateToBeOpened) invoke("findGate", 2);
}

void LevelClearAnimal::findGate() {
  gateToBeOpened = engine().findWithTag(tagOfGate);
  Renderer* r = gateToBeOpened ? gateToBeOpened->getComponentInChildren<Renderer>() : nullptr;
  if (r && outlineMaterial) {
    // Our materials are procedural: their colour stands for the main texture.
    if (r->material) outlineMaterial->color = r->material->color;
    r->material = outlineMaterial;
  }
  invokeRepeating("animateShader", 1, 0.5);
}

void LevelClearAnimal::animateShader() {
  // The initial 0.1 is not 1, so the first call gives 1, the next 0, and so on every half second.
  outlineValue = outlineValue == 1 ? 0.0f : 1.0f;
  if (outlineMaterial) outlineMaterial->floats["_Outline"] = outlineValue;
}

void LevelClearAnimal::callevent() { ontriggerEvent.invoke(); }

void LevelClearAnimal::OnTriggerEnter(Collider& other) {
  if (!other.compareTag(TagToDetect)) return;
  GameControllerScript* gc = controller.get();
  // A level already cleared (a second animal, or the same one in the frame before it goes) is not cleared again.
  if (gc && gc->currentState == GameControllerScript::GameState::isLevelClear) return;
  // Without a controller the level clear is skipped, but the events and the removal still happen.
  if (gc) gc->LevelClear();
  ontriggerEvent.invoke();
  if (truckToAnimalChange* release = child.get())
    if (Object* a = release->animal.get()) a->setActive(false);
  // The collider may sit on a child, so the rigidbody's object is preferred for removal.
  Rigidbody* body = other.attachedRigidbody();
  engine().destroy(body ? body->gameObject() : other.gameObject());
}

}  // namespace wh
