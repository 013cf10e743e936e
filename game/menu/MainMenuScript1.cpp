#include "game/menu/MainMenuScript1.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/SoundSetting.h"
#include "engine/ui/Gui.h"
#include "game/menu/MenuNotice.h"
#include "packages/localization/LocalizedText.h"
#include "game/Amount.h"

namespace wh {

namespace {
constexpr int kColorCount = 8;

// The percentage as shown: nearest whole number, a half to the even one, then "%".
std::string loadingText(float counter) {
  return std::to_string(static_cast<long>(std::nearbyint(counter))) + "%";
}
}  // namespace

const Color MainMenuScript1::kPaint[8] = {
    {0, 0, 1, 1},                           // blue
    {1, 0, 0, 1},                           // red
    {1, 1, 1, 1},                           // white
    {0, 1, 0, 1},                           // green
    {0.5f, 0.5f, 0.5f, 1},                  // grey
    {0, 1, 1, 1},                           // cyan
    {0, 0, 0, 1},                           // black
    {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}  // yellow
};

MainMenuScript1::MainMenuScript1() {
  bindMethod("AfterEffect", [this] { AfterEffect(); });
  bindMethod("buttonClick", [this] { buttonClick(); });
  bindMethod("ModifyColorMenu", [this] { ModifyColorMenu(); });
  bindMethod("updateLevels", [this] { updateLevels(); });
  bindMethod("buyVehicle", [this] { buyVehicle(); });
  bindMethod("disappearMessage", [this] { disappearMessage(); });
  bindMethod("change_camera", [this] { change_camera(); });
  bindMethod("musicController", [this] { musicController(); });
  bindMethod("soundController", [this] { soundController(); });
  bindMethod("switchSoundStatus", [this] { switchSoundStatus(); });
  bindMethod("switchMusicStatus", [this] { switchMusicStatus(); });
  bindMethod("changingSensitivity", [this] { changingSensitivity(); });
  bindMethod("setting_back", [this] { setting_back(); });
}

void MainMenuScript1::Awake() {
  if (!environmentToLoad.empty()) engine().loadScene(environmentToLoad, LoadMode::Additive);
}

void MainMenuScript1::Start() {
  Engine& e = engine();
  invoke("CallMenuAds", 5);
  if (prefs::Freeroam.get() == 1) lvl11->setActive(false);
  paintBus(0, 0, kPaint[1]);
  paintBus(1, 1, kPaint[7]);
  paintBus(2, 2, kPaint[2]);
  activate_change_camera = true;
  e.time().timeScale = 1;
  currentState = MainMenuState::PlayScreen;
  vehicleCounter = 0;
  if (prefs::FirstTime.exists()) {
    soundStatus = kSound.status();
    musicStatus = kMusic.status();
    applyStoredVolumes();
    return;
  }
  prefs::FirstTime.set(1);
  musicSlider->setValue(1.0f);
  soundSlider->setValue(1.0f);
  // Both on at full volume: an "off" here would start every level silent while the menu shows them on.
  kSound.setOn(true);
  kSound.setVolume(1.0f);
  kMusic.setOn(true);
  kMusic.setVolume(1.0f);
  if (prefs::LevelsCleared.get() <= 1) {
    prefs::LevelsCleared.set(1);
    prefs::Cash.set(1500);
  }
  soundStatus = ON;
  musicStatus = ON;
  applyStoredVolumes();
  // A first start offers the tutorial; it stays on the level screen for later.
  if (tutorialOffer) tutorialOffer->setActive(true);
}

// The stored volumes take effect as the menu opens: a level left paused or cleared leaves the listener silent.
void MainMenuScript1::applyStoredVolumes() {
  engine().listenerVolume = kSound.heard();
  bgMusic->volume = kMusic.heard();
}

void MainMenuScript1::Update() {
  Engine& e = engine();
  if (prefs::Finished.get() == 1) {
    // Cleared first: a broken effect reference must not pay the reward again next frame.
    prefs::Finished.set(0);
    prefs::Cash.set(amount::add(prefs::Cash.get(), 500));
    invoke("AfterEffect", 1);
    if (auto* own = gameObject().getComponent<AudioSource>()) own->volume = 1;
    CashAddedEffect->setActive(true);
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
      show(vehicleRotationCamera, false);
      break;
    case MainMenuState::LoadingScreen: break;
  }
}

void MainMenuScript1::OnGUI() {
  if (currentState != MainMenuState::LoadingScreen) return;
  const float W = static_cast<float>(engine().screen().width);
  const float H = static_cast<float>(engine().screen().height);
  const float p = counter / 100.0f;
  GUI::DrawTexture({0, 0.9f * H, W, 0.1f * H}, blackBG);
  GUI::DrawTexture({p * W, 0.8f * H, 0.1f * W, 0.1f * H}, truck);
  GUI::DrawTexture({0, 0.9f * H, p * W, 0.1f * H}, blueBG);
}

void MainMenuScript1::show(ObjectRef& screen, bool on) { screen->setActive(on); }

void MainMenuScript1::showCash(Ref<Text>& counterText) {
  counterText->text = std::to_string(prefs::Cash.get());
}

void MainMenuScript1::showText(Ref<Text>& label, const std::string& textOrKey) {
  if (auto* localized = label->gameObject().getComponent<LocalizedText>())
    localized->setTerm(textOrKey);
  else
    label->text = textOrKey;
}

void MainMenuScript1::paintBus(int first, int last, const Color& c) {
  // A bus with fewer paint materials than the menu recolours keeps the ones it has.
  for (int i = first; i <= last && i < static_cast<int>(busMaterial.size()); ++i)
    if (busMaterial[static_cast<size_t>(i)]) busMaterial[static_cast<size_t>(i)]->color = c;
}

void MainMenuScript1::buttonClick() {
  if (auto* own = gameObject().getComponent<AudioSource>()) own->PlayOneShot(click);
}

void MainMenuScript1::playScreenOptions(int action) {
  buttonClick();
  Engine& e = engine();
  switch (action) {
    case 0: e.app().openURL(facebooklink); break;
    case 1: e.app().openURL(sharelink); break;
    case 2:
      currentState = MainMenuState::SettingsScreen;
      show(levelScreenCanvas, false);
      show(playScreenCanvas, false);
      show(settingsScreenCanvas, true);
      showCash(TotalSettingGameCoins);
      soundSlider->setValue(kSound.volume());
      break;
    case 3: break;
    case 4:
      currentState = MainMenuState::LevelSelectionScreen;
      updateLevels();
      show(playScreenCanvas, false);
      show(levelScreenCanvas, true);
      showCash(TotalGameCoins);
      break;
    case 5: e.app().openURL(instagramLink); break;
    case 6: e.app().openURL(twitterLink); break;
    default: debugLog("Invalid argument in Play Screen Dialogue"); break;
  }
}

void MainMenuScript1::AfterEffect() {
  showCash(TotalGameCoins);
  showCash(TotalGarageGameCoins);
  showCash(TotalSettingGameCoins);
}

void MainMenuScript1::ModifyColorMenu() {
  buttonClick();
  debugLog(std::to_string(colorCount));
  ++colorCount;
  if (colorCount >= kColorCount || colorCount < 0) colorCount = 0;
  paintBus(0, 4, kPaint[colorCount]);
}

// Level load -------------------------------------------------------------------------------------------------

void MainMenuScript1::startLevelLoad() {
  Engine& e = engine();
  const int level = prefs::LoadLevel.get();
  // A level missing from the build would leave the player on a loading screen that never ends: the showroom
  // comes back instead.
  const bool isLevel = (level >= 1 && level <= std::max(highestLevel, static_cast<int>(levelObjects.size()))) ||
                       (tutorialLevel > 0 && level == tutorialLevel);
  if (!isLevel || !e.hasScene(level)) {
    debugLog("Level " + std::to_string(level) + " cannot be loaded: there is no such level scene");
    MenuNotice::show(e, "notice.level_unavailable");
    currentState = MainMenuState::VehicleSelectionScreen;
    show(loadingScrenCanvas, false);
    show(vehicleSelectionCanvas, true);
    show(vehicleRotationCamera, true);
    return;
  }
  loadingProgress = e.loadSceneAsync(level);
  startRoutine(loadingRoutine());
}

Routine MainMenuScript1::loadingRoutine() {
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

}  // namespace wh
