/*
 * Ends a completed hold by stopping the timer and destroying the zone's object.
 */
#include "game/mission/FinalDestinationCheck.h"

#include "engine/Engine.h"

namespace wh {

void FinalDestinationCheck::complete() {
  startTimer = false;
  engine().destroy(gameObject());
  debugLog("Next Objective");
}

}  // namespace wh
