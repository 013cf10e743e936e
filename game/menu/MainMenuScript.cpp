/*
 * Sets up the main menu on top of MenuControllerBase: the constructor passes this menu's terms and
 * binds methods by name, and the overrides supply its own steps. The start cover is taken away by
 * a delayed call made through one of those names.
 */
#include "game/menu/MainMenuScript.h"

#include "engine/Engine.h"

namespace wh {

namespace {
constexpr MenuTerms kTerms{.firstRunCash = 1000,
                           .firstRunVehicle = true,
                           .videoReward = 1000,
                           .rewardCountersAfter = 0,  // the effect's own steps refresh the garage counter
                           .adsWithLoad = true,
                           .startEvent = "MainMenu_Start",
                           .badPriceBefore = " cannot be bought: its price \"",
                           .badPriceAfter = "\" is not a whole number"};
}  // namespace

MainMenuScript::MainMenuScript() : MenuControllerBase(kTerms) {
  waypoints = {-111.89f, 72.0f, 128.38f};
  bindMethod("LoadingOff", [this] { LoadingOff(); });
  bindMethod("initilizeSettingPanel", [this] { initilizeSettingPanel(); });
  bindMethod("graphicsController", [this] { graphicsController(); });
  bindMethod("applyGraphicsSettings", [this] { applyGraphicsSettings(); });
}

// The string must match the name bound in the constructor, or the cover's removal is not found.
void MainMenuScript::opening() { invoke("LoadingOff", 1.5); }

void MainMenuScript::otherPlayScreenAction(int action) {
  Engine& e = engine();
  switch (action) {
    case 3: e.app().openURL(moreappslink); break;
    case 5: e.app().openURL(RateUsLink); break;
    case 6: e.app().quit(); break;
    // Other numbers, such as 4, do nothing here.
    default: break;
  }
}

void MainMenuScript::LoadingOff() { StartLoadingPanel->setActive(false); }

// Reads the total when called, so coins added before then are included.
void MainMenuScript::AfterEffect() { showCash(TotalGarageGameCoins); }

}  // namespace wh
