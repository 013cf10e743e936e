// Pause, level-clear and game-over operations of the level controller.
#include <cmath>

#include "engine/Engine.h"
#include "game/Amount.h"
#include "game/PrefKeys.h"
#include "game/SoundSetting.h"
#include "game/menu/MenuNotice.h"
#include "game/play/CustomAnalytics.h"
#include "game/play/GameControllerScript.h"
#include "packages/cutscene/Cutscene.h"
#include "packages/localization/LocalizedText.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

void GameControllerScript::setControlsActive(bool on) {
  for (ObjectRef& c : controls) c->setActive(on);
}

void GameControllerScript::minimapNormal() { miniMapScript->setNormalSize(); }

void GameControllerScript::pauseWith(ObjectRef& dialog, Ref<Text>& timeText, Ref<Text>& scoreText, bool hideControls) {
  // No pause over a pause already showing (the animal's pause button stays up beside its dialog) or an ended
  // level: a resume would have no state to go back to; the request is still reported. Before the engine starts
  // the pause is the way back to the menu: its resume returns to the engine button, the control choice made.
  const bool refused = currentState == GameState::isPause || currentState == GameState::isLevelClear ||
                       currentState == GameState::isGameOver;
  if (!refused) {
    if (InternetStatus()) prefs::AdssPause.set(1);
    dialog->setActive(true);
    pausedFrom_ = currentState;
    // A choice taken under the pause would start the level with the clock stopped: the dialog comes back on resume.
    if (currentState == GameState::isControlSelection) controlDialogue->setActive(false);
    currentState = GameState::isPause;
    if (hideControls)
      for (ObjectRef& c : controls)
        if (!c->compareTag("MiniMap")) c->setActive(false);
    engine().time().timeScale = 0;
    engine().listenerVolume = 0;
    timeText->text = levelTime;
    scoreText->text = std::to_string(prefs::Score.get());
  }
  sendLevelEvent("Level_Paused_");
}

void GameControllerScript::resumeFrom(ObjectRef& dialog) {
  if (currentState != GameState::isPause) return;  // nothing to resume: an ended level stays stopped
  Engine& e = engine();
  e.time().timeScale = 1;
  // Before the engine starts the level goes on from where it stood: the objective still leads to the control
  // dialog (its timed call waited with the clock), the dialog asks again, and the clock waits for the engine.
  currentState = pausedFrom_;
  pausedFrom_ = GameState::isGamePlay;
  dialog->setActive(false);
  if (currentState == GameState::isControlSelection) controlDialogue->setActive(true);
  e.listenerVolume = kSound.heard();
  sendLevelEvent("Level_Paused_Resume_");
}

void GameControllerScript::pauseGame() { pauseWith(pauseDialogue, pauseGameTime, pauseScore, true); }

void GameControllerScript::animalPauseGame() {
  pauseWith(animalPauseDialogue, animalPauseGameTime, animalPauseScore, false);
}

void GameControllerScript::pauseElements(int action) {
  Engine& e = engine();
  switch (action) {
    case 2: {
      if (currentState != GameState::isPause) break;  // nothing to resume
      // The engine button stays away once the engine runs, and is back while the engine still waits for it.
      const bool started = pausedFrom_ == GameState::isGamePlay;
      for (ObjectRef& c : controls)
        if (!started || c->name() != "Engine ON/OFF") c->setActive(true);
      minimapNormal();
      resumeFrom(pauseDialogue);
      break;
    }
    case 1:
      loadingScreen->setActive(true);
      e.loadScene(levelNumber());
      minimapNormal();
      miniMapObject->setActive(false);
      sendLevelEvent("Level_Paused_Restart_");
      break;
    case 0:
      loadingScreen->setActive(true);
      e.loadScene(0);
      miniMapObject->setActive(false);
      minimapNormal();
      sendLevelEvent("Level_Paused_Home_");
      break;
    default: break;
  }
}

void GameControllerScript::animalPauseElements(int action) {
  Engine& e = engine();
  switch (action) {
    case 2: resumeFrom(animalPauseDialogue); break;
    case 1:
    case 0:
      GameCanvas->setActive(true);
      AnimalController->setActive(false);
      loadingScreen->setActive(true);
      e.loadScene(action == 1 ? levelNumber() : 0);
      minimapNormal();
      miniMapObject->setActive(false);
      sendLevelEvent(action == 1 ? "Level_Paused_Restart_" : "Level_Paused_Home_");
      break;
    default: break;
  }
}

void GameControllerScript::LevelClear() {
  Engine& e = engine();
  const int level = levelNumber();
  // A goal volume calls this from the physics step, before this frame's Update: take the reward from the clock as
  // it stands now, not as the last frame left it (a tick in between would pay a second that is gone).
  gameScore = std::floor(presentLevelTimer * 7.0f);
  e.time().timeScale = 0;
  if (InternetStatus()) prefs::AdssClear.set(1);
  if (level >= 15) nextLevelButton->setActive(false);
  currentState = GameState::isLevelClear;
  bgMusic->clip = winningSound;
  bgMusic->loop = false;
  bgMusic->Play();
  setControlsActive(false);
  levelClearDialogue->setActive(true);
  levelClearTime->text = levelTime;
  // gameScore is a whole number of at most a few thousand; clamped before the cast so no level file can make it UB.
  const int64_t reward = 15 * int64_t{level} + static_cast<int64_t>(std::clamp(std::floor(gameScore), 0.0f, 1e9f)) + 15;
  const int score = amount::add(prefs::Score.get(), reward);
  prefs::Score.set(score);
  prefs::Cash.set(score);
  levelClearScore->text = std::to_string(score);
  const int cleared = prefs::LevelsCleared.get();
  if (cleared < level + 1 && level + 1 <= 14) prefs::LevelsCleared.set(cleared + 1);
  e.listenerVolume = 0;
  debugLog("You Win");
  if (InternetStatus() && isLevelClearRate && prefs::AlreadyRated.get() != 1) levelClearRatePanel->setActive(true);
  sendLevelEvent("Level_Complete_");
}

void GameControllerScript::levelClearMenu(int action) {
  if (action < 0 || action > 2) return;
  loadingScreen->setActive(true);
  const int level = levelNumber();
  const int target = action == 2 ? level + 1 : action == 1 ? level : 0;
  Engine& e = engine();
  e.loadScene(target);  // a level missing from the build is logged by the engine here
  // Past the last built level the loading screen would stay up for ever: go home and say why.
  if (!e.hasScene(target)) {
    MenuNotice::show(e, "notice.level_unavailable");
    e.loadScene(0);
  }
  sendLevelEvent(action == 2   ? "Level_Complete_Next_"
                 : action == 1 ? "Level_Complete_Restart_"
                               : "Level_Complete_Home_");
}

void GameControllerScript::rateUs() {
  prefs::AlreadyRated.set(1);
  levelClearRatePanel->setActive(false);
  engine().app().openURL(storePageUrl);
  sendLevelEvent("RateUs_");
}

void GameControllerScript::DoubleReward() {
  if (InternetStatus())
    prefs::AdssRewardVideo.set(1);
  else
    NoInternetConnection->setActive(true);
}

namespace {
const char* lossTerm(GameControllerScript::LossCause cause) {
  using C = GameControllerScript::LossCause;
  switch (cause) {
    case C::time: return "game_over.times_up";
    case C::water: return "game_over.water";
    case C::failed: break;
  }
  return "game_over.failed";
}
}  // namespace

void GameControllerScript::gameOver() {
  Engine& e = engine();
  e.time().timeScale = 0;
  e.listenerVolume = 0;
  currentState = GameState::isGameOver;
  bgMusic->clip = nullptr;
  setControlsActive(false);
  if (InternetStatus()) prefs::AdssGameOver.set(1);
  gameOverDialogue->setActive(true);
  gameOverTime->text = levelTime;
  gameOverScore->text = std::to_string(prefs::Score.get());
  if (gameOverReason) gameOverReason->setTerm(lossTerm(lossCause));
  debugLog("You Lose");
  sendLevelEvent("Level_Failed_");
}

void GameControllerScript::gameOverMenu(int action) {
  if (action != 0 && action != 1) return;
  loadingScreen->setActive(true);
  engine().loadScene(action == 1 ? levelNumber() : 0);
  sendLevelEvent(action == 1 ? "Level_Failed_Restart_" : "Level_Failed_Home_");
}

void GameControllerScript::skipCutScene() {
  // The skipped cutscene ends here, or its camera would keep the view behind the control dialog.
  if (startCutscene) startCutscene->Skip();
  switchControls();
  controlSelectionFunction();
}

void GameControllerScript::introLevelClear() {
  // The tutorial's end without a reward. The clock, the vehicle and the Escape key's pause stop as behind any
  // level-clear dialog (the countdown would otherwise end in a game over over it), and past level 14 there is
  // no next level to offer (the tutorial's next build index is the menu).
  engine().time().timeScale = 0;
  currentState = GameState::isLevelClear;
  if (levelNumber() >= 15) nextLevelButton->setActive(false);
  setControlsActive(false);
  levelClearDialogue->setActive(true);
}

void GameControllerScript::activeanimalText() {
  Animaltext->setActive(true);
  invoke("deactiveAnimalText", 5);
}

void GameControllerScript::deactiveAnimalText() { Animaltext->setActive(false); }

}  // namespace wh
