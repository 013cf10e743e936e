/*
 * Saves the starting screen size once, then fixes the resolution and leaves for environmentName
 * through a timed call.
 */
#include "game/play/startingLevel.h"

#include "engine/PlayerPrefs.h"
#include "game/play/CustomAnalytics.h"

namespace wh {

startingLevel::startingLevel() { bindMethod("loadLevel", [this] { loadLevel(); }); }

void startingLevel::Awake() {
  Engine& e = engine();
  // Must come before setResolution, so that h and w keep the size from before the change.
  if (PlayerPrefs::GetInt("OneTime") == 0) {
    PlayerPrefs::SetInt("h", e.screen().height);
    PlayerPrefs::SetInt("w", e.screen().width);
    PlayerPrefs::SetInt("OneTime", 1);
  }
  e.screen().setResolution(800, 480, true);
  e.time().timeScale = 1;
  invoke("loadLevel", 2.5);
  // One cleared level still stores 1; two or more store 2.
  PlayerPrefs::SetInt("firstTimeUser", PlayerPrefs::GetInt("LevelsCleared") > 1 ? 2 : 1);
  CustomAnalytics::eventMessage(CustomAnalytics::withProgress("Game_Starting_Scene"));
}

void startingLevel::loadLevel() { engine().loadScene(environmentName); }

}  // namespace wh
