// The second menu's settings: the music slider only stores, quality buttons, the switches' off markers.
#include "engine/Engine.h"
#include "game/SoundSetting.h"
#include "game/menu/MainMenuScript1.h"

namespace wh {

void MainMenuScript1::musicController() {
  // Only stored: the music takes the new volume when BgMusic next runs.
  debugLog("in musci controller ");
  kMusic.setVolume(musicSlider->value());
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

void MainMenuScript1::switchShown(bool music) {
  if (music)
    musicOnOff.at(1)->setActive(musicStatus == OFF);
  else
    soundOnOff.at(1)->setActive(soundStatus == OFF);
}

}  // namespace wh
