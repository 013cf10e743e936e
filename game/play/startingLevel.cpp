/*
 * Prepares the display and preferences on waking, then asks for the scene named by environmentName
 * 2.5 seconds later.
 */
#include "game/play/startingLevel.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/play/CustomAnalytics.h"

namespace wh {

startingLevel::startingLevel() {
  bindMethod("loadLevel", [this] { loadLevel(); });
}

void startingLevel::Awake() {
  Engine& e = engine();
  // Done once, and before setResolution below, so the stored size is the one the program started
  // with.
  if (prefs::OneTime.get() == 0) {
    prefs::ScreenHeight.set(e.screen().height);
    prefs::ScreenWidth.set(e.screen().width);
    prefs::OneTime.set(1);
  }
  e.screen().setResolution(800, 480, true);
  e.time().timeScale = 1;
  invoke("loadLevel", 2.5);
  // One cleared level still gives 1; two give 2.
  prefs::FirstTimeUser.set(prefs::LevelsCleared.get() > 1 ? 2 : 1);
  CustomAnalytics::eventMessage(CustomAnalytics::withProgress("Game_Starting_Scene"));
}

void startingLevel::loadLevel() { engine().loadScene(environmentName); }

}  // namespace wh
