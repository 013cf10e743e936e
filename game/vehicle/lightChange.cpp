/*
 * A repeating named call keeps one lamp and its flag in step.
 */
#include "game/vehicle/lightChange.h"

#include "engine/Object.h"

namespace wh {

void lightChange::Awake() {
  bindMethod("ChangingLights", [this] { ChangingLights(); });
}

void lightChange::Start() {
  light = true;
  light1->setActive(true);
  invokeRepeating("ChangingLights", 0.5, 0.5);
}

void lightChange::ChangingLights() {
  // Reads the flag before flipping it: true here means go dark.
  light1->setActive(!light);
  light = !light;
}

}  // namespace wh
