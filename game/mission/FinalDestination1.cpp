#include "game/mission/FinalDestination1.h"

#include "engine/Engine.h"
#include "game/play/GameControllerScript.h"

namespace wh {

void FinalDestination1::complete() {
  startTimer = false;
  engine().destroy(gameObject());  // takes effect at the frame's end: the level clear below still runs
  gameManagerScript->LevelClear();
  debugLog("Next Objective");
}

void FinalDestination1::enteredNoseFirst() { msg->setActive(true); }

void FinalDestination1::left() { msg->setActive(false); }

}  // namespace wh
