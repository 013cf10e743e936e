#include "app/lib/autopilot/ReverseParkTask.h"

#include "app/lib/Autopilot.h"
#include "game/mission/FinalDestination.h"
#include "game/play/GameControllerScript.h"

namespace wh::autopilot {

namespace {
constexpr float kTurnPoint = 16;  // metres past the middle: far enough for the whole vehicle to have left the bay
}

bool ReverseParkTask::applies(Autopilot& pilot) {
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay || !pilot.vehicle()) return false;
  const FinalDestination* bay = pilot.bay();
  return bay && bay->MidPoint && bay->reverseParking;
}

void ReverseParkTask::step(Autopilot& pilot) {
  const FinalDestination& bay = *pilot.bay();
  backIn_.step(pilot, *pilot.vehicle(), bay.MidPoint->transform().position(), bay.transform().forward(), kTurnPoint,
               {"driving past the bay", "backing into the bay", "stopping in the bay"});
}

}  // namespace wh::autopilot
