#include "app/lib/autopilot/SkipCutsceneTask.h"

#include "app/lib/Autopilot.h"
#include "engine/Engine.h"
#include "game/play/GameControllerScript.h"
#include "packages/cutscene/Cutscene.h"

namespace wh::autopilot {

bool SkipCutsceneTask::applies(Autopilot& pilot) {
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isObjective || !gc->isCutSceneToPlay) return false;
  const cutscene::Cutscene* cut = gc->startCutscene.get();
  // A glance of a second first: the player sees where the level is before skipping.
  return cut && cut->isPlaying() && cut->skippable && cut->elapsed() > 1.0 && pilot.canTap();
}

void SkipCutsceneTask::step(Autopilot& pilot) {
  pilot.setPhase("skipping the cutscene");
  pilot.tap("SkipCutscene");
}

}  // namespace wh::autopilot
