/*
 * Looks the vehicle up by tag one second after Start, through a call bound by name.
 */
#include "game/mission/parkingSpot.h"

#include "engine/Engine.h"

namespace wh {

parkingSpot::parkingSpot() {
  bindMethod("findCar", [this] { findCar(); });
}

void parkingSpot::Start() { invoke("findCar", 1); }

void parkingSpot::findCar() { playerCar = engine().findWithTag("Player"); }

}  // namespace wh
