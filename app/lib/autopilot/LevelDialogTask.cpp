#include "app/lib/autopilot/LevelDialogTask.h"

#include "app/lib/Autopilot.h"
#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Tap.h"
#include "game/play/GameControllerScript.h"

namespace wh::autopilot {

namespace {
using State = GameControllerScript::GameState;
constexpr const char* kTutorialCloses[] = {"ButtonsTutorialClose", "TiltTutorialClose", "SteerTutorialClose"};
}  // namespace

bool LevelDialogTask::applies(Autopilot& pilot) {
  tutorialClose_ = nullptr;
  GameControllerScript* gc = pilot.level();
  if (!gc) return false;
  if (gc->currentState != State::isGamePlay) return true;
  // A tutorial panel over the controls is closed first, as a player would (a glance twice a second).
  if (pilot.engine().time().frameCount % 25 != 0 || !pilot.canTap()) return false;
  const auto drawn = drawnElements(pilot.engine());
  for (const char* close : kTutorialCloses)
    if (drawnButton(drawn, close)) tutorialClose_ = close;
  return tutorialClose_ != nullptr;
}

void LevelDialogTask::step(Autopilot& pilot) {
  GameControllerScript& gc = *pilot.level();
  switch (gc.currentState) {
    case State::isObjective: pilot.setPhase("reading the objective"); break;
    case State::isControlSelection:
      pilot.setPhase("choosing button controls");
      pilot.tap("ControlButtons");
      break;
    case State::isWaitForStart:
      pilot.setPhase("starting the engine");
      pilot.tap("Engine ON/OFF");
      break;
    case State::isPause:
      pilot.setPhase("resuming");
      // The animal has its own pause dialog.
      if (!pilot.tap("PauseResume")) pilot.tap("AnimalPauseResume");
      break;
    case State::isGamePlay:
      if (tutorialClose_) pilot.tap(tutorialClose_);
      break;
    case State::isLevelClear:
    case State::isGameOver: {
      pilot.press(false, false, false, false);
      pilot.setPhase(gc.currentState == State::isLevelClear ? "level cleared" : "level lost");
      const double now = pilot.engine().time().unscaledTime;
      if (endedAt_ < 0) endedAt_ = now;
      if (pilot.afterLevel == Autopilot::AfterLevel::Quit && now - endedAt_ > 1.0) pilot.engine().app().quit();
      if (pilot.goHome) leaveLevel(pilot, gc);
      break;
    }
    default: break;
  }
}

void LevelDialogTask::leaveLevel(Autopilot& pilot, const GameControllerScript& gc) {
  const double since = pilot.engine().time().unscaledTime - endedAt_;
  const bool cleared = gc.currentState == State::isLevelClear;
  if (cleared && !rewardAsked_ && since > 1.0) {
    rewardAsked_ = true;  // once: with no video or no network its notice shows and the reward stays single
    if (pilot.tap("DoubleReward")) pilot.setPhase("asking for the double reward");
    return;
  }
  if (since < 3.0) return;
  for (const char* notice : {"NoInternetOk", "NoAdsOk"}) {
    if (pilot.tap(notice)) {
      pilot.setPhase("closing the notice");
      return;
    }
  }
  if (pilot.tap(cleared ? "ClearHome" : "OverHome")) pilot.setPhase("going home");
}

}  // namespace wh::autopilot
