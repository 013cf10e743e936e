/*
 * Runs the steps shared by the main menus: moving between screens, buying and choosing a vehicle,
 * sound switches, and loading a level. currentState says which screen is up, and both the button
 * handlers and the Escape handling in Update change it together with the canvases, so the two must
 * stay in step. Progress, cash and choices live in stored preferences; the chosen level travels
 * through LoadLevel to startLevelLoad. Subclasses fill in the differences through hooks such as
 * opening, stepVehicle and showroomView, and through the terms given to the constructor.
 */
#include "game/menu/MenuControllerBase.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "game/Amount.h"
#include "game/PrefKeys.h"
#include "game/SoundSetting.h"
#include "game/menu/MenuNotice.h"
#include "game/play/CustomAnalytics.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

namespace {

// The entry of a per-vehicle array, or nothing when the scene gave fewer entries.
template <class T>
const T* entry(const std::vector<T>& v, int i) {
  // The sign is tested before the cast, because a negative index would turn into a huge size_t.
  // The pointer refers into the vector, so it must not be kept across a change to it.
  return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

// Delayed calls find their method by these strings, so renaming one here means changing the
// matching invoke as well. Each lambda makes an ordinary call on this, so an override in a
// subclass is the one that runs.
MenuControllerBase::MenuControllerBase(MenuTerms terms) : terms_(terms) {
  bindMethod("BgMusic", [this] { BgMusic(); });
  bindMethod("CallMenuAds", [this] { CallMenuAds(); });
  bindMethod("CallVideoAds", [this] { CallVideoAds(); });
  bindMethod("DisableNoInternetPanel", [this] { DisableNoInternetPanel(); });
  bindMethod("ExitGame", [this] { ExitGame(); });
  bindMethod("AfterEffect", [this] { AfterEffect(); });
  bindMethod("buttonClick", [this] { buttonClick(); });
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

void MenuControllerBase::Awake() {
  // Additive mode keeps the menu's own scene loaded beside the environment; an empty name means
  // there is no environment to add.
  if (!environmentToLoad.empty()) engine().loadScene(environmentToLoad, LoadMode::Additive);
}

// opening runs first, so whatever a subclass sets there in currentState, vehicleCounter or the
// time scale is overwritten by the lines after it.
void MenuControllerBase::Start() {
  Engine& e = engine();
  opening();
  activate_change_camera = true;
  e.time().timeScale = 1;
  currentState = MainMenuState::PlayScreen;
  vehicleCounter = 0;
  // Whether the key exists marks a first start; its value does not matter.
  if (prefs::FirstTime.exists()) {
    soundStatus = kSound.status();
    musicStatus = kMusic.status();
  } else {
    prefs::FirstTime.set(1);
    musicSlider->setValue(1.0f);
    soundSlider->setValue(1.0f);
    // Both on at full volume: an "off" here would start every level silent while the menu shows them on.
    kSound.setOn(true);
    kSound.setVolume(1.0f);
    kMusic.setOn(true);
    kMusic.setVolume(1.0f);
    // Starting cash and vehicle go only to a player without progress. If FirstTime is absent but
    // LevelsCleared is 3, the sound defaults are restored while level count and cash stay as they
    // are.
    if (prefs::LevelsCleared.get() <= 1) {
      prefs::LevelsCleared.set(1);
      if (terms_.firstRunVehicle) prefs::VehicleOwned.at(0).set(1);
      prefs::Cash.set(terms_.firstRunCash);
    }
    soundStatus = ON;
    musicStatus = ON;
    // A first start offers the tutorial; it stays on the level screen for later.
    if (tutorialOffer) tutorialOffer->setActive(true);
  }
  // The stored volumes take effect as the menu opens: a level left paused or cleared leaves the listener silent.
  bgMusic->volume = kMusic.heard();
  e.listenerVolume = kSound.heard();
  if (terms_.startEvent) CustomAnalytics::eventMessage(CustomAnalytics::withProgress(terms_.startEvent));
}

void MenuControllerBase::Update() {
  Engine& e = engine();
  if (prefs::Finished.get() == 1) {
    // Cleared first: a broken effect reference must not pay the reward again next frame.
    prefs::Finished.set(0);
    // With a videoReward of 500, a stored 200 becomes 700. The counters on screen still show the
    // old sum until AfterEffect rewrites them.
    prefs::Cash.set(amount::add(prefs::Cash.get(), terms_.videoReward));
    if (terms_.rewardCountersAfter > 0) invoke("AfterEffect", terms_.rewardCountersAfter);
    // Undoes the muting done by CallVideoAds.
    if (auto* own = gameObject().getComponent<AudioSource>()) own->volume = 1;
    CashAddedEffect->setActive(true);
  }
  // While the controls screen waits for a key, Escape only cancels the wait.
  if (!e.input().getKeyDown(Key::Escape) || e.input().capturing) return;
  // Escape goes back one screen at a time: showroom, level list, play screen, then the quit dialog
  // or quitting. A running level load ignores it.
  switch (currentState) {
    case MainMenuState::PlayScreen:
      if (!quitDialog)
        e.app().quit();
      else
        quitDialog->setActive(!quitDialog->activeSelf());  // asked again: the answer is no
      break;
    case MainMenuState::SettingsScreen:
      show(settingsScreenCanvas, false);
      show(playScreenCanvas, true);
      currentState = MainMenuState::PlayScreen;
      break;
    case MainMenuState::LevelSelectionScreen:
      // An overlay that closes uses up this key press, so the level list itself stays open until
      // the next one.
      if (closeLevelOverlay()) break;
      show(levelScreenCanvas, false);
      show(playScreenCanvas, true);
      currentState = MainMenuState::PlayScreen;
      break;
    case MainMenuState::VehicleSelectionScreen:
      show(vehicleSelectionCanvas, false);
      show(levelScreenCanvas, true);
      currentState = MainMenuState::LevelSelectionScreen;
      // A purchase in the showroom may have changed the cash since this counter was last written.
      showCash(TotalGameCoins);
      showroomView(false);
      break;
    case MainMenuState::LoadingScreen: break;
  }
}

void MenuControllerBase::show(ObjectRef& screen, bool on) { screen->setActive(on); }

void MenuControllerBase::showCash(Ref<Text>& counterText) { counterText->text = std::to_string(prefs::Cash.get()); }

// A label with a LocalizedText component takes the string as a phrase key; a plain label shows it
// as it is.
void MenuControllerBase::showText(Ref<Text>& label, const std::string& textOrKey) {
  if (auto* localized = label->gameObject().getComponent<LocalizedText>())
    localized->setTerm(textOrKey);
  else
    label->text = textOrKey;
}

void MenuControllerBase::buttonClick() {
  if (auto* own = gameObject().getComponent<AudioSource>()) own->PlayOneShot(click);
}

void MenuControllerBase::playScreenOptions(int action) {
  buttonClick();
  Engine& e = engine();
  switch (action) {
    case 0: e.app().openURL(facebooklink); break;
    case 1: e.app().openURL(sharelink); break;
    case 2:
      currentState = MainMenuState::SettingsScreen;
      // The panel is filled while it is still hidden, so it opens with current values.
      fillSettingsPanel();
      show(levelScreenCanvas, false);
      show(playScreenCanvas, false);
      show(settingsScreenCanvas, true);
      showCash(TotalSettingGameCoins);
      soundSlider->setValue(kSound.volume());
      break;
    case 4:
      currentState = MainMenuState::LevelSelectionScreen;
      updateLevels();
      show(playScreenCanvas, false);
      show(levelScreenCanvas, true);
      showCash(TotalGameCoins);
      break;
    // These buttons differ between menus, so the subclass decides what they do.
    case 3:
    case 5:
    case 6: otherPlayScreenAction(action); break;
    default: debugLog("Invalid argument in Play Screen Dialogue"); break;
  }
}

void MenuControllerBase::BgMusic() {
  // Set before Play, so that the music starts at the stored volume; musicController in a menu may
  // only store the value and rely on this line.
  bgMusic->volume = kMusic.heard();
  bgMusic->Play();
}

// Shows nothing by itself: it raises a stored flag, and only when online.
void MenuControllerBase::CallMenuAds() {
  if (InternetStatus()) prefs::AdssClear.set(1);
}

// Online, it raises the video request flag and mutes the menu's own audio source until Update pays
// the reward. Offline, no flag is set and the notice hides itself after a delay of 2.
void MenuControllerBase::CallVideoAds() {
  if (InternetStatus()) {
    prefs::AdssRewardVideo.set(1);
    if (auto* own = gameObject().getComponent<AudioSource>()) own->volume = 0;
  } else {
    NoInternetCanvas->setActive(true);
    invoke("DisableNoInternetPanel", 2);
  }
}

void MenuControllerBase::DisableNoInternetPanel() { NoInternetCanvas->setActive(false); }

void MenuControllerBase::ExitGame() {
  engine().app().quit();
  debugLog("exiting game");
}

bool MenuControllerBase::InternetStatus() { return engine().app().online(); }

void MenuControllerBase::closeQuitDialog() {
  buttonClick();
  quitDialog->setActive(false);
}

// Level list ---------------------------------------------------------------------------------------------------

void MenuControllerBase::updateLevelSelection(int level) {
  // Clearing every marker first keeps at most one lit. A level of -1, or one past the markers,
  // leaves none lit.
  for (ObjectRef& marker : selectedTextures) marker->setActive(false);
  if (level >= 0 && level < static_cast<int>(selectedTextures.size()))
    selectedTextures[static_cast<size_t>(level)]->setActive(true);
}

void MenuControllerBase::levelScreenOption(int option) {
  buttonClick();
  switch (option) {
    case 0: playFromLevelScreen(); break;
    case 1:
      // The hook runs before the canvases change; MainMenuScript uses it to return its camera to
      // the original pose.
      levelScreenLeft();
      currentState = MainMenuState::PlayScreen;
      show(levelScreenCanvas, false);
      show(playScreenCanvas, true);
      break;
    default: debugLog("Invalid entry in level screen options"); break;
  }
}

// Goes straight to loading without the showroom, so SelectedVehicle keeps its stored value.
// startLevelLoad accepts tutorialLevel even when it lies above the highest loadable level.
void MenuControllerBase::playTutorial() {
  buttonClick();
  prefs::LoadLevel.set(tutorialLevel);
  currentState = MainMenuState::LoadingScreen;
  show(playScreenCanvas, false);
  show(levelScreenCanvas, false);
  show(loadingScrenCanvas, true);
  startLevelLoad();
}

// Level load ---------------------------------------------------------------------------------------------------

void MenuControllerBase::startLevelLoad() {
  Engine& e = engine();
  if (terms_.adsWithLoad) CallMenuAds();
  const int level = prefs::LoadLevel.get();
  // Only a level of the list that is in the build loads; anything else would leave the player on a loading
  // screen that never ends (or load a scene that is not a level), so the showroom comes back instead.
  const bool isLevel = (level >= 1 && level <= highestLoadableLevel()) || (tutorialLevel > 0 && level == tutorialLevel);
  // The level number is also the scene number. With a limit of 10 and a tutorialLevel of 12, level
  // 11 is refused even if scene 11 exists, while 12 loads if its scene does.
  if (!isLevel || !e.hasScene(level)) {
    debugLog("Level " + std::to_string(level) + " cannot be loaded: there is no such level scene");
    MenuNotice::show(e, "notice.level_unavailable");
    currentState = MainMenuState::VehicleSelectionScreen;
    show(loadingScrenCanvas, false);
    show(vehicleSelectionCanvas, true);
    // Callers coming from the showroom have already switched its view off, so it has to come back
    // along with the canvas.
    showroomView(true);
    return;
  }
  // Stored before the routine starts, because the routine polls it to know when to stop.
  loadingProgress = e.loadSceneAsync(level);
  startRoutine(loadingRoutine());
}

// The percentage is paced by frames, not by real load progress. From 0 it takes 30 frames to reach
// 60, 40 more to reach 80, then about 400 to approach 100, where it waits. Once the load reports
// done, counter jumps to 100 from wherever it is.
Routine MenuControllerBase::loadingRoutine() {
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

// Rounds to a whole percent, with exact halves going to the even neighbour.
std::string MenuControllerBase::loadingText(float value) {
  double shown = std::round(static_cast<double>(value));
  const double below = std::floor(static_cast<double>(value));
  // std::round takes halves away from zero, so they are handled apart: 60.5 gives 60, since 60 is
  // even, and 61.5 gives 62.
  if (static_cast<double>(value) - below == 0.5) shown = std::fmod(below, 2.0) == 0 ? below : below + 1;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f%%", shown);
  return buf;
}

// Showroom -----------------------------------------------------------------------------------------------------

std::optional<int> MenuControllerBase::parsePrice(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // Digits only: no sign (a negative price would pay the buyer), no spaces, nothing after the number.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, ec] = std::from_chars(first, last, value);
  // A number too large for int sets ec, and trailing text leaves end short of last; either one
  // rejects the whole price.
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

void MenuControllerBase::updateVehicleName(int v) {
  if (const std::string* name = entry(vehicleNames, v)) showText(vehicleNameText, *name);
}

// A missing entry leaves the previous vehicle's number in its label. The bars are drawn by the
// subclass from the same arrays.
void MenuControllerBase::updateVehicleStats(int v) {
  if (const int* s = entry(topSpeed, v)) topSpeedPlaceHolder->text = std::to_string(*s);
  if (const int* s = entry(acceleration, v)) accelerationPlaceHolder->text = std::to_string(*s);
  if (const int* s = entry(handling, v)) handlingPlaceHolder->text = std::to_string(*s);
  showStatBars(v);
}

// Reads cash and ownership afresh from the preferences, so buyVehicle calls it after storing both
// to bring the panel up to date.
void MenuControllerBase::updateCashOptions(int v) {
  if (const std::string* price = entry(vehiclePrices, v)) vehiclePricePlaceHolder->text = *price;
  showCash(cashPlaceHolder);
  const bool owned = prefs::VehicleOwned.at(v).get() != 0;
  buyButton->setActive(!owned);
  ownershipShown(owned);
}

void MenuControllerBase::showMessage(const std::string& message) {
  Object& box = *displayMessageText;
  // The box's first text child carries the message: its phrase in the current language when localized.
  for (Object* child : box.children())
    if (auto* text = child->getComponent<Text>()) {
      // showText takes a non-const reference, so the raw pointer needs a named Ref to pass.
      Ref<Text> label(text);
      showText(label, message);
      break;
    }
  // Shown only once the text is in place, so the box does not appear with its previous message.
  box.setActive(true);
}

void MenuControllerBase::carSelectionOptions(int option) {
  buttonClick();
  switch (option) {
    case 0:
      currentState = MainMenuState::LevelSelectionScreen;
      show(vehicleSelectionCanvas, false);
      show(levelScreenCanvas, true);
      showCash(TotalGameCoins);
      showroomView(false);
      break;
    case 1:
      if (prefs::VehicleOwned.at(vehicleCounter).get() == 1) {
        currentState = MainMenuState::LoadingScreen;
        show(vehicleSelectionCanvas, false);
        show(loadingScrenCanvas, true);
        // Stored only for an owned vehicle, and before the load begins.
        prefs::SelectedVehicle.set(vehicleCounter);
        // Must come before startLevelLoad: when that refuses the level it turns the showroom view
        // on again, and a later switch-off would undo this.
        showroomView(false);
        startLevelLoad();
      } else {
        showMessage(selectVehicleMessage);
      }
      break;
    case 2:
    case 3: stepVehicle(option); break;
    case 4:
    case 5:
    case 6: break;
    default: debugLog("Invalid argument in Play Screen Dialogue"); break;
  }
}

// Buys the vehicle at vehicleCounter, so that index has to match the one on show. A missing or
// unreadable price is logged and nothing is stored; too little cash brings up a message and also
// changes nothing.
void MenuControllerBase::buyVehicle() {
  const int v = vehicleCounter;
  const std::string* text = entry(vehiclePrices, v);
  const std::optional<int> price = text ? parsePrice(*text) : std::nullopt;
  if (!price) {
    std::string line = "Vehicle " + std::to_string(v) + terms_.badPriceBefore;
    if (text) line += *text;
    line += terms_.badPriceAfter;
    debugLog(line);
    return;
  }
  const int cash = prefs::Cash.get();
  // Cash equal to the price is enough: 500 buys a vehicle at 500 and leaves 0.
  if (cash < *price) {
    showMessage(lessCashMessage);
    invoke("disappearMessage", 10);
    return;
  }
  prefs::VehicleOwned.at(v).set(1);
  // The price is widened to 64 bits before it is negated. With 1500 in cash and a price of 600,
  // 900 is stored.
  prefs::Cash.set(amount::add(cash, -int64_t{*price}));
  updateCashOptions(v);
}

void MenuControllerBase::disappearMessage() { displayMessageText->setActive(false); }

// Toggles between the vehicle alone and the full panel. The flag is true while the panel is up,
// which is why opening the showroom sets it. Only the way back places the camera, at pos and rot,
// and rewrites the cash counter.
void MenuControllerBase::change_camera() {
  if (activate_change_camera) {
    activate_change_camera = false;
    show(vehicleSelectionCanvas, false);
    return;
  }
  activate_change_camera = true;
  Transform& t = viewCamera().transform();
  t.setPosition(pos);
  t.setEulerAngles(rot);
  show(vehicleSelectionCanvas, true);
  showCash(TotalGarageGameCoins);
}

// Settings panel -----------------------------------------------------------------------------------------------

void MenuControllerBase::soundController() {
  kSound.setVolume(soundSlider->value());
  // The heard volume is applied rather than the slider's value, so that the on/off switch keeps
  // its say.
  engine().listenerVolume = kSound.heard();
}

void MenuControllerBase::switchSoundStatus() {
  // Switching on brings the slider's volume back; off is silence.
  soundStatus = kSound.toggle();
  engine().listenerVolume = kSound.heard();
  // The argument tells the subclass which marker to update: false for sound, true for music.
  // soundStatus must already hold the new state, since the marker is drawn from it.
  switchShown(false);
}

void MenuControllerBase::switchMusicStatus() {
  musicStatus = kMusic.toggle();
  bgMusic->volume = kMusic.heard();
  switchShown(true);
}

// Does nothing, but the constructor binds its name, so the two have to be removed together.
void MenuControllerBase::changingSensitivity() {}

void MenuControllerBase::setting_back() {
  currentState = MainMenuState::PlayScreen;
  show(settingsScreenCanvas, false);
  show(vehicleSelectionCanvas, false);
  show(playScreenCanvas, true);
  showCash(TotalSettingGameCoins);
  // Called last, with the play screen already up, so a subclass can finish its own settings work.
  settingsLeft();
}

}  // namespace wh
