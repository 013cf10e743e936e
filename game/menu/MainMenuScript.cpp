#include "game/menu/MainMenuScript.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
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
  if (PlayerPrefs::HasKey("FirstTime")) {
    soundStatus = PlayerPrefs::GetInt("Sound");
    musicStatus = PlayerPrefs::GetInt("Music");
  } else {
    PlayerPrefs::SetInt("FirstTime", 1);
    musicSlider->setValue(1.0f);
    soundSlider->setValue(1.0f);
    PlayerPrefs::SetFloat("Sound", 1.0f);
    PlayerPrefs::SetFloat("Music", 1.0f);
    if (PlayerPrefs::GetInt("LevelsCleared") <= 1) {
      PlayerPrefs::SetInt("LevelsCleared", 1);
      PlayerPrefs::SetInt("Vehicle 0", 1);
      PlayerPrefs::SetInt("Cash", 1000);
    }
    soundStatus = ON;
    musicStatus = ON;
    // A first start offers the tutorial; it stays on the level screen for later.
    if (tutorialOffer) tutorialOffer->setActive(true);
  }
  bgMusic->volume = PlayerPrefs::GetFloat("Music");
  e.listenerVolume = PlayerPrefs::GetFloat("Sound");
  CustomAnalytics::eventMessage(CustomAnalytics::withProgress("MainMenu_Start"));
}

void MainMenuScript::Update() {
  Engine& e = engine();
  if (PlayerPrefs::GetInt("Finished") == 1) {
    // Cleared first: a broken effect reference must not pay the reward again next frame.
    PlayerPrefs::SetInt("Finished", 0);
    PlayerPrefs::SetInt("Cash", amount::add(PlayerPrefs::GetInt("Cash"), 1000));
    CashAddedEffect->setActive(true);
    if (auto* own = gameObject().getComponent<AudioSource>()) own->volume = 1;
  }
  if (!e.input().getKeyDown(Key::Escape)) return;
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
  counterText->text = std::to_string(PlayerPrefs::GetInt("Cash"));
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
      soundSlider->setValue(PlayerPrefs::GetFloat("Sound"));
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
  const int level = PlayerPrefs::GetInt("LoadLevel");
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
