// The settings screen of the main menu: volumes, graphics quality and the sound and music switches.
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "game/menu/MainMenuScript.h"

namespace wh {

int MainMenuScript::qualityFor(float sliderValue) {
  // The limits belong to the lower level: exactly 0.7f gives 1 and exactly 0.3f gives 0.
  if (sliderValue > 0.7f) return 2;
  if (sliderValue > 0.3f) return 1;
  return 0;
}

void MainMenuScript::initilizeSettingPanel() {
  musicSlider->setValue(PlayerPrefs::GetFloat("Music"));
  soundSlider->setValue(PlayerPrefs::GetFloat("Sound"));
  const float stored = PlayerPrefs::GetFloat("Graphics");
  // The reverse of qualityFor: levels 2, 1 and 0 become 1.0, 0.5 and 0.0, each of which maps back
  // to the same level. Exact comparison works because applyGraphicsSettings stores whole levels.
  graphicsSlider->setValue(stored == 2.0f ? 1.0f : stored == 1.0f ? 0.5f : 0.0f);
}

void MainMenuScript::musicController() {
  const float v = musicSlider->value();
  // Applied to the playing music immediately, then stored for the next visit.
  bgMusic->volume = v;
  PlayerPrefs::SetFloat("Music", v);
}

void MainMenuScript::soundController() {
  const float v = soundSlider->value();
  engine().listenerVolume = v;
  PlayerPrefs::SetFloat("Sound", v);
}

// Moving the slider just remembers the value; the quality level changes when applyGraphicsSettings
// runs.
void MainMenuScript::graphicsController() { graphicsValue = graphicsSlider->value(); }

void MainMenuScript::applyGraphicsSettings() {
  const int level = qualityFor(graphicsValue);
  engine().app().setQualityLevel(level);
  PlayerPrefs::SetFloat("Graphics", static_cast<float>(level));
}

void MainMenuScript::switchSoundStatus() {
  // Flips between 0 (on) and 1 (off), and the field follows the stored value.
  const int written = PlayerPrefs::GetInt("Sound") == 0 ? 1 : 0;
  PlayerPrefs::SetInt("Sound", written);
  soundStatus = written;
}

void MainMenuScript::switchMusicStatus() {
  const int written = PlayerPrefs::GetInt("Music") == 0 ? 1 : 0;
  PlayerPrefs::SetInt("Music", written);
  musicStatus = written;
}

void MainMenuScript::changingSensitivity() {}

void MainMenuScript::setting_back() {
  currentState = MainMenuState::PlayScreen;
  show(settingsScreenCanvas, false);
  show(vehicleSelectionCanvas, false);
  show(playScreenCanvas, true);
  showCash(TotalSettingGameCoins);
  // Leaving through this method is what applies and stores the remembered graphics value.
  applyGraphicsSettings();
}

}  // namespace wh
