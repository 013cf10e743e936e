// The second menu's settings: volume sliders, quality buttons, sound and music switches.
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "game/menu/MainMenuScript1.h"

namespace wh {

void MainMenuScript1::musicController() {
  // Only stored: the music takes the new volume when BgMusic next runs.
  debugLog("in musci controller ");
  PlayerPrefs::SetFloat("Music", musicSlider->value());
}

void MainMenuScript1::soundController() {
  // Unlike the music slider, this one is heard at once as well as stored.
  engine().listenerVolume = soundSlider->value();
  PlayerPrefs::SetFloat("Sound", soundSlider->value());
}

void MainMenuScript1::QualityElements(int action) {
  // An unknown number leaves both the quality level and the lit indicator as they were, so the two
  // stay in agreement.
  if (action < 0 || action > 2) return;
  engine().app().setQualityLevel(action);
  lowQualityActiveIndicator->setActive(action == 0);
  mediumQualityActiveIndicator->setActive(action == 1);
  highQualityActiveIndicator->setActive(action == 2);
}

void MainMenuScript1::switchSoundStatus() {
  // 0 means on and 1 means off, matching ON and OFF; a stored value other than 0 switches to 0.
  const int written = PlayerPrefs::GetInt("Sound") == 0 ? 1 : 0;
  PlayerPrefs::SetInt("Sound", written);
  soundStatus = written;
  // Entry 1 is the marker for "off". The list needs at least two entries, because at() throws on a
  // shorter one.
  soundOnOff.at(1)->setActive(written == 1);
}

void MainMenuScript1::switchMusicStatus() {
  const int written = PlayerPrefs::GetInt("Music") == 0 ? 1 : 0;
  PlayerPrefs::SetInt("Music", written);
  musicStatus = written;
  musicOnOff.at(1)->setActive(written == 1);
}

void MainMenuScript1::changingSensitivity() {}

void MainMenuScript1::setting_back() {
  // Nothing is saved on leaving, since the sliders and switches write their values as they change.
  currentState = MainMenuState::PlayScreen;
  show(settingsScreenCanvas, false);
  show(vehicleSelectionCanvas, false);
  show(playScreenCanvas, true);
  showCash(TotalSettingGameCoins);
}

}  // namespace wh
