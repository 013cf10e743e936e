/*
 * Swaps the caged trailer animal for the walking one: the gate is set to open, the release event
 * runs, the caged animal and the idol are hidden, and the walking animal is put at the release
 * point. changeAnimalPosition only queues switchPosition, which works on the two objects Start
 * looked up. With MoveToDrop set, the truck's cage is closed as well and the animal ends up at the
 * drop.
 */
#include "game/mission/ChangePositionAnimal.h"

#include "engine/Engine.h"
#include "engine/Render.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "game/mission/scriptForGameobjects.h"
#include "game/mission/truckToAnimalChange.h"
#include "game/play/GameControllerScript.h"

namespace wh {

namespace {
void place(Object& o, const Object& at) {
  o.transform().setPosition(at.transform().position());
  o.transform().setRotation(at.transform().rotation());
}
}  // namespace

ChangePositionAnimal::ChangePositionAnimal() {
  // invoke looks methods up by string, so these names must match the ones passed to it.
  bindMethod("changeAnimalPosition", [this] { changeAnimalPosition(); });
  bindMethod("switchPosition", [this] { switchPosition(); });
}

void ChangePositionAnimal::Start() {
  child = engine().findObjectOfType<truckToAnimalChange>(true);
  child2 = engine().findObjectOfType<scriptForGameobjects>(true);
}

void ChangePositionAnimal::changeAnimalPosition() { invoke("switchPosition", 0); }

void ChangePositionAnimal::switchPosition() {
  truckToAnimalChange* release = child.get();
  // A second tap while the released animal is out would put it back at the release point mid-walk and run the
  // camera switch again: once released, the animal stays where the player walked it.
  if (release && release->animal && release->animal->activeInHierarchy()) {
    debugLog("The animal is already released");
    return;
  }
  if (scriptForGameobjects* trailer = child2.get())
    if (Animator* gate = trailer->trailerCageGate.get()) {
      // This comes before the null check on release, so the gate opens even when no
      // truckToAnimalChange was found.
      gate->SetBool("FromCloseToOpen", true);
      gate->SetBool("close", false);
      gate->SetBool("FromOpenToClose", false);
      gate->SetBool("open", false);
    }
  if (!release) {
    debugLog("ChangePositionAnimal: no truckToAnimalChange");
    return;
  }
  release->CalltruckEvent();
  if (scriptForGameobjects* trailer = child2.get())
    if (Object* caged = trailer->animal.get()) caged->setActive(false);
  if (Object* idol = release->idolAnimalCube.get()) idol->setActive(false);
  Object* freed = release->animal.get();
  if (freed)
    if (Object* at = release->ChangePosition.get()) place(*freed, *at);
  if (MoveToDrop) {
    // A missing controller, truck or cage skips only CloseAnimal; the placement and onNewDrop
    // below still run.
    if (GameControllerScript* gc = release->controller.get())
      if (Object* truck = gc->playerRef.get())
        if (auto* cage = truck->getComponent<AnimalsOpenInLevels>()) cage->CloseAnimal();
    // Replaces the placement at ChangePosition; with ToDropAt unset the animal stays there.
    if (freed)
      if (Object* at = ToDropAt.get()) place(*freed, *at);
    onNewDrop.invoke();
  }
}

}  // namespace wh
