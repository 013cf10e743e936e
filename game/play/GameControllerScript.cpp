#include "game/play/GameControllerScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "game/Amount.h"
#include "game/PrefKeys.h"
#include "game/SoundSetting.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "game/mission/scriptForGameobjects.h"
#include "game/play/Checkpoint.h"
#include "game/play/CustomAnalytics.h"
#include "game/play/introTabScript.h"
#include "packages/cutscene/Cutscene.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

namespace {
// By level number; index 0 is the start-up scene and never counts down.
constexpr std::array<int, 22> kCountdowns = {300, 300, 300, 240, 240, 300, 300, 300, 300, 300, 360,
                                             300, 300, 300, 320, 300, 300, 300, 300, 300, 300, 800};

// "{0:00}": at least two digits, a negative value keeps its sign in front of the padded digits.
std::string twoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, v < 0 ? "-%02d" : "%02d", v < 0 ? -v : v);
  return buf;
}
}  // namespace

GameControllerScript::GameControllerScript() {
  // Start reads this per-object copy, so values put into gameTimer before Start win over the
  // table.
  gameTimer = kCountdowns;
  // invoke and invokeRepeating name their target by string, so a method scheduled that way needs
  // an entry here under exactly that name.
  bindMethod("UpdateTime", [this] { UpdateTime(); });
  bindMethod("BgMusic", [this] { BgMusic(); });
  bindMethod("PlayMusic", [this] { PlayMusic(); });
  bindMethod("findtrees", [this] { findtrees(); });
  bindMethod("disableLoadingScreen", [this] { disableLoadingScreen(); });
  bindMethod("controlSelectionFunction", [this] { controlSelectionFunction(); });
  bindMethod("minimapAssign", [this] { minimapAssign(); });
  bindMethod("deactiveAnimalText", [this] { deactiveAnimalText(); });
}

int GameControllerScript::defaultCountdown(int level) {
  // Both ends are clamped: level 30 reads entry 21 (800 seconds) and a negative level reads entry
  // 0 (300 seconds).
  return kCountdowns[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(kCountdowns.size()) - 1))];
}

int GameControllerScript::levelNumber() const { return engine().activeSceneIndex(); }

void GameControllerScript::Awake() {
  loadingScreen->setActive(true);
  engine().loadScene("21_EnvironmentLevels", LoadMode::Additive);
}

void GameControllerScript::Start() {
  Engine& e = engine();
  tutorialScript = e.findObjectOfType<introTabScript>();
  invoke("findtrees", 2);
  if (Object* cp = e.findWithTag("CheckPointParent")) checkPointParent = cp->getComponent<Checkpoint>();
  if (kSound.on()) {
    instructions->Play();
    if (kMusic.on()) invoke("BgMusic", instructions->clip ? instructions->clip->length : 0.0);
  }
  invoke("disableLoadingScreen", 2);
  e.time().timeScale = 1;
  invokeRepeating("UpdateTime", 0, 1);
  currentState = GameState::isObjective;
  prefs::Pause.set(0);
  prefs::GameOver.set(0);
  prefs::LevelClear.set(0);
  // The menu's sliders and switches hold here too: off is silence, on is the slider's volume.
  bgMusic->mute = !kMusic.on();
  bgMusic->volume = kMusic.volume();
  e.listenerVolume = kSound.heard();
  for (ObjectRef& c : controls) {
    if (c && c->compareTag("MiniMap")) {
      miniMapScript = c->getComponentInChildren<minimap::MiniMap>(true);
      miniMapObject = c;
    }
  }
  // Levels past the table use its last entry.
  const int level = std::clamp(levelNumber(), 0, static_cast<int>(gameTimer.size()) - 1);
  presentLevelTimer = static_cast<float>(gameTimer[static_cast<size_t>(level)]);
  child1 = e.findObjectOfType<scriptForGameobjects>();

  if (OnlyAnimal) {
    // A level without the trailer side only loses its fade, not the rest of its start.
    if (child1)
      child1->invoke("activeimage", 0.3);
    else
      debugLog("OnlyAnimal level without scriptForGameobjects: no fade image");
    GameCanvas->setActive(false);
    vehicleFollowAnimal();
    animalref->setActive(true);
    AnimalController->setActive(true);
    playerRef = &placeVehicle(prefs::SelectedVehicle.get());
    invoke("minimapAssign", 2);
  }
  if (dual) {
    vehicleFollowAnimal();
    AnimalController->setActive(true);
    playerRef = &placeVehicle(prefs::SelectedVehicle.get());
    grabVehicleParts();
    invoke("minimapAssign", 2);
  }
  if (onlyTruck) {
    instPlayer(prefs::SelectedVehicle.get());
    applySteering(0);
    invoke("controlSelectionFunction", isCutSceneToPlay ? startCutscene->duration : 5.0);
  }
  if (auto* animals = playerRef->getComponent<AnimalsOpenInLevels>()) {
    animals->Initiate(startWithAnimalTruck, animalIndex);
    if (animalInTruckButLater) animals->OpenHidden = true;
  } else {
    throw MissingReference("the player's vehicle has no AnimalsOpenInLevels");
  }
  if (isCutSceneToPlay) startCutscene->Play();
  CustomAnalytics::eventMessage(
      CustomAnalytics::withProgress("Level_" + std::to_string(e.activeSceneIndex()) + "_Start"));
}

void GameControllerScript::Update() {
  if (const uint64_t writes = engine().store().writeCount(); writes != finishedReadAt_) {
    finished_ = prefs::Finished.get() == 1;
    finishedReadAt_ = writes;
  }
  if (finished_) {
    prefs::Score.set(amount::twice(prefs::Score.get()));
    levelClearScore->text = std::to_string(prefs::Score.get());
    prefs::Finished.set(0);
  }
  const int m = static_cast<int>(presentLevelTimer / 60.0f), s = static_cast<int>(std::fmod(presentLevelTimer, 60.0f));
  // The text changes once a second at most: formatted only then, not every frame.
  if (m != mins || s != secs || levelTime.empty()) levelTime = twoDigits(m) + ":" + twoDigits(s);
  mins = m;
  secs = s;
  // The clock on screen is the one the dialogs show: it follows the countdown in the frame it changes (a tick,
  // or a checkpoint's extra seconds), not one tick later.
  if (currentState == GameState::isGamePlay && gameTime->text != levelTime) gameTime->text = levelTime;
  gameScore = std::floor(presentLevelTimer * 7.0f);
  if (engine().input().getKeyDown(Key::Escape)) {
    // The back key answers the pause that shows, and pauses (also while the engine waits for its button) with the
    // dialog of whoever is being driven: the animal's while its own controls are up (its pause leaves them as
    // they are).
    if (currentState == GameState::isPause) {
      if (animalPauseDialogue->activeSelf())
        animalPauseElements(2);
      else
        pauseElements(2);
    } else if (currentState == GameState::isGamePlay || currentState == GameState::isWaitForStart) {
      if (AnimalController->activeInHierarchy())
        animalPauseGame();
      else
        pauseGame();
    }
  }
}

void GameControllerScript::UpdateTime() {
  if (currentState == GameState::isGamePlay) {
    gameTime->text = levelTime;
    if (presentLevelTimer >= 0) presentLevelTimer -= 1;
  }
  if (presentLevelTimer < 0) {
    GameCanvas->setActive(true);
    AnimalController->setActive(false);
    lossCause = LossCause::time;
    gameOver();
  }
}

void GameControllerScript::BgMusic() {
  activate_bgMusic = true;
  invoke("PlayMusic", 1);
}

void GameControllerScript::PlayMusic() {
  if (activate_bgMusic) bgMusic->Play();
}

void GameControllerScript::findtrees() {
  Object* trees = engine().findWithTag("ExtraTrees");
  extratrees = trees;
  const int level = levelNumber();
  if ((level == 5 || level == 6) && trees) trees->setActive(false);
}

void GameControllerScript::disableLoadingScreen() { loadingScreen->setActive(false); }

void GameControllerScript::switchSoundStatus() {
  // On again is the slider's volume, not full volume.
  kSound.setOn(!kSound.on());
  engine().listenerVolume = kSound.heard();
}

void GameControllerScript::switchMusicStatus() {
  if (!kMusic.on()) {
    kMusic.setOn(true);
    bgMusic->mute = false;
    bgMusic->volume = kMusic.volume();
    bgMusic->Play();
  } else {
    kMusic.setOn(false);
    bgMusic->Stop();
  }
}

bool GameControllerScript::InternetStatus() { return engine().app().online(); }

void GameControllerScript::changeImageSource() { miniMapScript->setPlayerIcon(AnimalSpriteMinimap); }

void GameControllerScript::sendLevelEvent(const std::string& prefix) {
  CustomAnalytics::eventMessage(CustomAnalytics::withProgress(prefix + std::to_string(levelNumber())));
}

}  // namespace wh
