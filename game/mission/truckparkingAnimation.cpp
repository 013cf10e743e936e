/*
 * Registers callAnimalEvent by name; each call looks up the release point afresh, inactive ones
 * included, and forwards to its CalltruckEvent.
 */
#include "game/mission/truckparkingAnimation.h"

#include "engine/Engine.h"
#include "game/mission/truckToAnimalChange.h"

namespace wh {

truckparkingAnimation::truckparkingAnimation() {
  bindMethod("callAnimalEvent", [this] { callAnimalEvent(); });
}

void truckparkingAnimation::callAnimalEvent() {
  Ref<truckToAnimalChange> release(engine().findObjectOfType<truckToAnimalChange>(true));
  release->CalltruckEvent();
}

}  // namespace wh
