/*
 * Passes a call bound by name on to the scene's scriptForGameobjects, which is looked up afresh
 * each time.
 */
#include "game/mission/animalParking.h"

#include "engine/Engine.h"
#include "game/mission/scriptForGameobjects.h"

namespace wh {

animalParking::animalParking() {
  bindMethod("callAnimalEvent", [this] { callAnimalEvent(); });
}

void animalParking::callAnimalEvent() {
  Ref<scriptForGameobjects> trailer(engine().findObjectOfType<scriptForGameobjects>(true));
  trailer->callOnTriggerEvent();
}

}  // namespace wh
