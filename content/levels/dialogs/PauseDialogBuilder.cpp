/*
 * Builds two pause dialogs with the same layout and registers each with the game controller. They
 * differ in where their buttons lead, pauseElements or animalPauseElements, and in the controller
 * fields that hold their time and score. Both take their sound and music switches from one helper,
 * so a change there reaches both.
 */
#include "content/levels/dialogs/PauseDialogBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "game/PrefKeys.h"

namespace wh {

using ui::button;

namespace {

// The sound and music switches of a pause dialog, each showing whether it is on.
void addSwitches(Engine& e, Object& dialog, const std::string& prefix, Ref<GameControllerScript> g) {
  // Both dialogs pass the same preference keys, so their switches stand for one shared setting;
  // the prefix only keeps the object names apart. The pair fits side by side: sound ends at 220 +
  // 175 = 395 and music starts at 405.
  ui::onOffSwitch(e, &dialog, prefix + "SoundSwitch", prefs::Sound, "settings.sound_switch", {220, 220, 175, 45},
                  [g] { g->switchSoundStatus(); });
  ui::onOffSwitch(e, &dialog, prefix + "MusicSwitch", prefs::Music, "settings.music_switch", {405, 220, 175, 45},
                  [g] { g->switchMusicStatus(); });
}

}  // namespace

void buildPauseDialogs(LevelBuild& b) {
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  Ref<GameControllerScript> g = b.g;
  Object& pause = levelDialog(e, "PauseDialog", "pause.title");
  ui::setLayer(pause, UILayer::Dialog);
  gc.pauseGameTime = &levelDialogValue(e, pause, "PauseTime", "common.time", 130);
  gc.pauseScore = &levelDialogValue(e, pause, "PauseScore", "common.score", 165);
  button(e, &pause, "PauseHome", "pause.home", {200, 340, 130, 50}, [g] { g->pauseElements(0); });
  button(e, &pause, "PauseRestart", "pause.restart", {335, 340, 130, 50}, [g] { g->pauseElements(1); });
  button(e, &pause, "PauseResume", "pause.resume", {470, 340, 130, 50}, [g] { g->pauseElements(2); }).focusFirst = true;
  addSwitches(e, pause, "Pause", g);
  gc.pauseDialogue = &pause;

  // The twin needs its own texts and callbacks, because the controller keeps separate fields for
  // it. A layout change above has to be repeated here by hand.
  Object& apause = levelDialog(e, "AnimalPauseDialog", "pause.title");
  ui::setLayer(apause, UILayer::Dialog);
  gc.animalPauseGameTime = &levelDialogValue(e, apause, "AnimalPauseTime", "common.time", 130);
  gc.animalPauseScore = &levelDialogValue(e, apause, "AnimalPauseScore", "common.score", 165);
  button(e, &apause, "AnimalPauseHome", "pause.home", {200, 340, 130, 50}, [g] { g->animalPauseElements(0); });
  button(e, &apause, "AnimalPauseRestart", "pause.restart", {335, 340, 130, 50}, [g] { g->animalPauseElements(1); });
  button(e, &apause, "AnimalPauseResume", "pause.resume", {470, 340, 130, 50}, [g] {
    g->animalPauseElements(2);
  }).focusFirst = true;
  addSwitches(e, apause, "AnimalPause", g);
  gc.animalPauseDialogue = &apause;
}

}  // namespace wh
