// The settings screen of the main menu: volumes, graphics quality and the sound and music switches.
#include <algorithm>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/SoundSetting.h"
#include "game/menu/MainMenuScript.h"

namespace wh {

int MainMenuScript::qualityFor(float sliderValue) {
  // The limits belong to the lower level: exactly 0.7f gives 1 and exactly 0.3f gives 0.
  if (sliderValue > 0.7f) return 2;
  if (sliderValue > 0.3f) return 1;
  return 0;
}

void MainMenuScript::initilizeSettingPanel() {
  musicSlider->setValue(kMusic.volume());
  soundSlider->setValue(kSound.volume());
  // Before any choice is stored the slider shows the quality being drawn, so that leaving by the back button
  // keeps it instead of dropping to low.
  const float stored =
      prefs::Graphics.exists() ? prefs::Graphics.get() : static_cast<float>(std::min(engine().app().qualityLevel(), 2));
  graphicsSlider->setValue(stored == 2.0f ? 1.0f : stored == 1.0f ? 0.5f : 0.0f);
}

void MainMenuScript::musicController() {
  kMusic.setVolume(musicSlider->value());
  bgMusic->volume = kMusic.heard();
}

// Moving the slider just remembers the value; the quality level changes when applyGraphicsSettings
// runs.
void MainMenuScript::graphicsController() { graphicsValue = graphicsSlider->value(); }

void MainMenuScript::applyGraphicsSettings() {
  const int level = qualityFor(graphicsValue);
  engine().app().setQualityLevel(level);
  prefs::Graphics.set(static_cast<float>(level));
}

}  // namespace wh
