#include "game/menu/MainMenuScript.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/SoundSetting.h"
#include "game/menu/MenuNotice.h"
#include "game/play/CustomAnalytics.h"
#include "game/Amount.h"

namespace wh {

MainMenuScript::MainMenuScript() {
  waypoints = {-111.89f, 72.0f, 128.38f};
  bindMethod("LoadingOff", [this] { LoadingOff(); });
  bindMethod("AfterEffect", [this] { AfterEffect(); });
  bindMethod("buttonClick", [this] { buttonClick(); });
  bindMethod("updateLevels", [this] { updateLevels(); });
  bindMethod("buyVehicle", [this] { buyVehicle(); });
  bindMethod("disappearMessage", [this] { disappearMessage(); });
  bindMethod("change_camera", [this] { change_camera(); });
  bindMethod("initilizeSettingPanel", [this] { initilizeSettingPanel(); });
  bindMethod("musicController", [this] { musicController(); });
  bindMethod("soundController", [this] { soundController(); });
  bindMethod("graphicsController", [this] { graphicsController(); });
  bindMethod("applyGraphicsSettings", [this] { applyGraphicsSettings(); });
  bindMethod("switchSoundStatus", [this] { switchSoundStatus(); });
  bindMethod("switchMusicStatus", [this] { switchMusicStatus(); });
  bindMethod("changingSensitivity", [this] { changingSensitivity(); });
  bindMethod("setting_back", [this] { setting_back(); });
}

void MainMenuScript::Awake() {
  if (!environmentToLoad.empty()) engine().loadScene(environmentToLoad, LoadMode::Additive);
}

void MainMenuScript::Start() {
  Engine& e = engine();
  invoke("LoadingOff", 1.5);
  activate_change_camera = true;
  e.time().timeScale = 1;
  currentState = MainMenuState::PlayScreen;
  vehicleCounter = 0;
  if (prefs::FirstTime.exists()) {
    soundStatus = kSound.status();
    musicStatus = kMusic.status();
  } else {
    prefs::FirstTime.set(1);
    musicSlider->setValue(1.0f);
    soundSlider->setValue(1.0f);
    // Both on at full volume.
    kSound.setOn(true);
    kSound.setVolume(1.0f);
    kMusic.setOn(true);
    kMusic.setVolume(1.0f);
    if (prefs::LevelsCleared.get() <= 1) {
      prefs::LevelsCleared.set(1);
      prefs::VehicleOwned.at(0).set(1);
      prefs::Cash.set(1000);
    }
    soundStatus = ON;
    musicStatus = ON;
    // A first start offers the tutorial; it stays on the level screen for later.
    if (tutorialOffer) tutorialOffer->setActive(true);
  }
  bgMusic->volume = kMusic.heard();
  e.listenerVolume = kSound.heard();
  CustomAnalytics::eventMessage(CustomAnalytics::withProgress("MainMenu_Start"));
}

void MainMenuScript::Update() {
  Engine& e = engine();
  if (prefs::Finished.get() == 1) {
    // Cleared first: a broken effect reference must not pay the reward again next frame.
    prefs::Finished.set(0);
    prefs::Cash.set(amount::add(prefs::Cash.get(), 1000));
    CashAddedEffect->setActive(true);
    if (auto* own = gameObject().getComponent<AudioSource>()) own->volume = 1;
  }
  // While the controls screen waits for a key, Escape only cancels the wait.
  if (!e.input().getKeyDown(Key::Escape) || e.input().capturing) return;
  switch (currentState) {
    case MainMenuState::PlayScreen: e.app().quit(); break;
    case MainMenuState::SettingsScreen:
      show(settingsScreenCanvas, false);
      show(playScreenCanvas, true);
      currentState = MainMenuState::PlayScreen;
      break;
    case MainMenuState::LevelSelectionScreen:
      show(levelScreenCanvas, false);
      show(playScreenCanvas, true);
      currentState = MainMenuState::PlayScreen;
      break;
    case MainMenuState::VehicleSelectionScreen:
      show(vehicleSelectionCanvas, false);
      show(levelScreenCanvas, true);
      currentState = MainMenuState::LevelSelectionScreen;
      showCash(TotalGameCoins);
      break;
    case MainMenuState::LoadingScreen: break;
  }
}

void MainMenuScript::show(ObjectRef& screen, bool on) { screen->setActive(on); }

void MainMenuScript::showCash(Ref<Text>& counterText) {
  counterText->text = std::to_string(prefs::Cash.get());
}

void MainMenuScript::buttonClick() {
  if (auto* own = gameObject().getComponent<AudioSource>()) own->PlayOneShot(click);
}

void MainMenuScript::playScreenOptions(int action) {
  buttonClick();
  Engine& e = engine();
  switch (action) {
    case 0: e.app().openURL(facebooklink); break;
    case 1: e.app().openURL(sharelink); break;
    case 2:
      currentState = MainMenuState::SettingsScreen;
      initilizeSettingPanel();
      show(levelScreenCanvas, false);
      show(playScreenCanvas, false);
      show(settingsScreenCanvas, true);
      showCash(TotalSettingGameCoins);
      soundSlider->setValue(kSound.volume());
      break;
    case 3: e.app().openURL(moreappslink); break;
    case 4:
      currentState = MainMenuState::LevelSelectionScreen;
      updateLevels();
      show(playScreenCanvas, false);
      show(levelScreenCanvas, true);
      showCash(TotalGameCoins);
      break;
    case 5: e.app().openURL(RateUsLink); break;
    case 6: e.app().quit(); break;
    default: debugLog("Invalid argument in Play Screen Dialogue"); break;
  }
}

void MainMenuScript::LoadingOff() { StartLoadingPanel->setActive(false); }

void MainMenuScript::AfterEffect() { showCash(TotalGarageGameCoins); }

// Level load -------------------------------------------------------------------------------------------------

void MainMenuScript::startLevelLoad() {
  Engine& e = engine();
  const int level = prefs::LoadLevel.get();
  // Only a level of the list that is in the build loads; anything else would leave the player on a loading
  // screen that never ends (or load a scene that is not a level), so the showroom comes back instead.
  const bool isLevel =
      (level >= 1 && level <= static_cast<int>(levelObjects.size())) || (tutorialLevel > 0 && level == tutorialLevel);
  if (!isLevel || !e.hasScene(level)) {
    debugLog("Level " + std::to_string(level) + " cannot be loaded: there is no such level scene");
    MenuNotice::show(e, "notice.level_unavailable");
    currentState = MainMenuState::VehicleSelectionScreen;
    show(loadingScrenCanvas, false);
    show(vehicleSelectionCanvas, true);
    return;
  }
  loadingProgress = e.loadSceneAsync(level);
  startRoutine(loadingRoutine());
}

Routine MainMenuScript::loadingRoutine() {
  while (true) {
    if (loadingProgress && loadingProgress->isDone) {
      counter = 100;
      co_return;
    }
    LoadingCounter->text = loadingText(counter);
    if (counter < 60)
      counter += 2;
    else if (counter < 80)
      counter += 0.5f;
    else if (counter < 100)
      counter += 0.05f;
    co_await wait::frame();
  }
}

std::string MainMenuScript::loadingText(float value) {
  double shown = std::round(static_cast<double>(value));
  const double below = std::floor(static_cast<double>(value));
  if (static_cast<double>(value) - below == 0.5) shown = std::fmod(below, 2.0) == 0 ? below : below + 1;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f%%", shown);
  return buf;
}

}  // namespace wh
