/*
 * Picks one animal from the list and shows or hides it after a delay through a call by name, so
 * the bound name and the `invoke` string must match.
 */
#include "game/mission/AnimalsOpenInLevels.h"

#include "engine/Engine.h"

namespace wh {

AnimalsOpenInLevels::AnimalsOpenInLevels() {
  bindMethod("ShowAnimal", [this] { ShowAnimal(); });
}

void AnimalsOpenInLevels::Initiate(bool isOn, int indexOfAnimal) {
  // An index outside the cage list selects nothing and schedules nothing.
  if (indexOfAnimal < 0 || indexOfAnimal >= static_cast<int>(allAnimals.size())) return;
  isAnimalNeededToBeOpen = isOn;
  indexToOpen = indexOfAnimal;
  AnimalSelected = allAnimals[static_cast<size_t>(indexOfAnimal)];
  invoke("ShowAnimal", 1);
}

void AnimalsOpenInLevels::ShowAnimal() {
  AnimalSelected->setActive(isAnimalNeededToBeOpen);
  // `OpenHidden` overrides the request: even an animal asked to be shown ends up inactive.
  if (OpenHidden) AnimalSelected->setActive(false);
  debugLog("HERE IT SHOULD BE");
}

void AnimalsOpenInLevels::ImediateOpenAnimal() { AnimalSelected->setActive(true); }
void AnimalsOpenInLevels::CloseAnimal() { AnimalSelected->setActive(false); }

}  // namespace wh
