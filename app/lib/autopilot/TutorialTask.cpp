#include "app/lib/autopilot/TutorialTask.h"

#include "app/lib/Autopilot.h"
#include "engine/Engine.h"
#include "game/play/GameControllerScript.h"

namespace wh::autopilot {

namespace {
constexpr double kReading = 1.0;  // a hint is read before next is tapped
}

bool TutorialTask::applies(Autopilot& pilot) {
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay) return false;
  // The walk-through's button is looked for twice a second, not on every frame.
  if (pilot.engine().time().frameCount % 25 != 0) return seenAt_ >= 0;
  if (!pilot.buttonShown("TutorialNext")) {
    seenAt_ = -1;
    return false;
  }
  if (seenAt_ < 0) seenAt_ = pilot.engine().time().unscaledTime;
  return true;
}

void TutorialTask::step(Autopilot& pilot) {
  pilot.press(false, true, false, false);  // standing while reading
  pilot.setPhase("following the tutorial");
  if (pilot.engine().time().unscaledTime - seenAt_ >= kReading && pilot.tap("TutorialNext")) seenAt_ = -1;
}

}  // namespace wh::autopilot
