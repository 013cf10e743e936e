#include "app/lib/autopilot/LevelDialogTask.h"

#include <algorithm>
#include <cstdio>

#include "app/lib/Autopilot.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"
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
  for (const char* close : kTutorialCloses)
    if (pilot.buttonShown(close)) tutorialClose_ = close;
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
      if (endedAt_ < 0) {
        endedAt_ = now;
        reportResult(pilot, gc);
      }
      if (pilot.afterLevel == Autopilot::AfterLevel::Quit && now - endedAt_ > 1.0) pilot.engine().app().quit();
      if (pilot.goHome) leaveLevel(pilot, gc);
      break;
    }
    default: break;
  }
}

// One line a level report can read back: the outcome, the clock, the distance and the run's simulated time.
void LevelDialogTask::reportResult(Autopilot& pilot, const GameControllerScript& gc) {
  const bool cleared = gc.currentState == State::isLevelClear;
  Autopilot::Journey& j = pilot.journey;
  j.lossesInARow = cleared ? 0 : (j.lastLevel == gc.levelNumber() ? j.lossesInARow : 0) + 1;
  j.lastLevel = gc.levelNumber();
  char line[160];
  std::snprintf(line, sizeof line, "Autopilot: level %d %s with %d s left after %.0f m, at %.2f s", gc.levelNumber(),
                cleared ? "cleared" : "lost", static_cast<int>(std::max(0.0f, gc.presentLevelTimer)),
                pilot.metresDriven(), pilot.engine().time().unscaledTime);
  pilot.engine().log().write(line);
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
  if (cleared && !pilot.journey.gameCompleted) {
    // Where progress stops the level list cannot open the next level: only the dialog's next button leads on.
    // A clear without one is the end of the game.
    const bool hasNext = gc.nextLevelButton && gc.nextLevelButton->activeInHierarchy();
    if (hasNext && gc.levelNumber() + 1 > prefs::LevelsCleared.get()) {
      if (pilot.tap("ClearNext")) pilot.setPhase("going on to the next level");
      return;
    }
    if (!hasNext) pilot.journey.gameCompleted = true;
  }
  if (pilot.tap(cleared ? "ClearHome" : "OverHome")) pilot.setPhase("going home");
}

}  // namespace wh::autopilot
