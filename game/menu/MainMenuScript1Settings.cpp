// The second menu's settings: volume sliders, quality buttons, sound and music switches.
#include "engine/Engine.h"
#include "game/SoundSetting.h"
#include "game/menu/MainMenuScript1.h"

namespace wh {

void MainMenuScript1::musicController() {
  // Only stored: the music takes the new volume when BgMusic next runs.
  debugLog("in musci controller ");
  kMusic.setVolume(musicSlider->value());
}

void MainMenuScript1::soundController() {
  kSound.setVolume(soundSlider->value());
  engine().listenerVolume = kSound.heard();
}

void MainMenuScript1::QualityElements(int action) {
  if (action < 0 || action > 2) return;
  engine().app().setQualityLevel(action);
  lowQualityActiveIndicator->setActive(action == 0);
  mediumQualityActiveIndicator->setActive(action == 1);
  highQualityActiveIndicator->setActive(action == 2);
}

void MainMenuScript1::switchSoundStatus() {
  // Switching on brings the slider's volume back; off is silence.
  soundStatus = kSound.toggle();
  engine().listenerVolume = kSound.heard();
  soundOnOff.at(1)->setActive(soundStatus == OFF);
}

void MainMenuScript1::switchMusicStatus() {
  musicStatus = kMusic.toggle();
  bgMusic->volume = kMusic.heard();
  musicOnOff.at(1)->setActive(musicStatus == OFF);
}

void MainMenuScript1::changingSensitivity() {}

void MainMenuScript1::setting_back() {
  currentState = MainMenuState::PlayScreen;
  show(settingsScreenCanvas, false);
  show(vehicleSelectionCanvas, false);
  show(playScreenCanvas, true);
  showCash(TotalSettingGameCoins);
}

}  // namespace wh
