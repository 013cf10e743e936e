/*
 * Paints the bus, draws the loading bar and gives the shared menu its terms. The base class drives
 * it: Start calls opening, playScreenOptions passes on the link buttons, and startLevelLoad asks
 * highestLoadableLevel for its upper limit. The paint button keeps its place in colorCount, while
 * OnGUI reads counter, which the base's loading routine advances.
 */
#include "game/menu/MainMenuScript1.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Gui.h"
#include "game/PrefKeys.h"

namespace wh {

namespace {
// Must match the length of kPaint, since ModifyColorMenu wraps on it before indexing.
constexpr int kColorCount = 8;
constexpr MenuTerms kTerms{.firstRunCash = 1500,
                           .firstRunVehicle = false,
                           .videoReward = 500,
                           .rewardCountersAfter = 1,
                           .adsWithLoad = false,  // its interstitial comes only from the timed call at start
                           .startEvent = nullptr,
                           .badPriceBefore = " has no valid price: \"",
                           .badPriceAfter = "\""};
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

MainMenuScript1::MainMenuScript1() : MenuControllerBase(kTerms) {
  bindMethod("ModifyColorMenu", [this] { ModifyColorMenu(); });
}

void MainMenuScript1::opening() {
  invoke("CallMenuAds", 5);
  if (prefs::Freeroam.get() == 1) lvl11->setActive(false);
  paintBus(0, 0, kPaint[1]);
  paintBus(1, 1, kPaint[7]);
  paintBus(2, 2, kPaint[2]);
}

void MainMenuScript1::otherPlayScreenAction(int action) {
  Engine& e = engine();
  switch (action) {
    case 5: e.app().openURL(instagramLink); break;
    case 6: e.app().openURL(twitterLink); break;
    default: break;  // 3: this menu has no more-games page
  }
}

void MainMenuScript1::OnGUI() {
  if (currentState != MainMenuState::LoadingScreen) return;
  const float W = static_cast<float>(engine().screen().width);
  const float H = static_cast<float>(engine().screen().height);
  // At counter 60, p is 0.6: blue covers the left 60 percent of the black strip and the truck's
  // left edge stands at the blue's end.
  const float p = counter / 100.0f;
  GUI::DrawTexture({0, 0.9f * H, W, 0.1f * H}, blackBG);
  GUI::DrawTexture({p * W, 0.8f * H, 0.1f * W, 0.1f * H}, truck);
  GUI::DrawTexture({0, 0.9f * H, p * W, 0.1f * H}, blueBG);
}

void MainMenuScript1::paintBus(int first, int last, const Color& c) {
  // A bus with fewer paint materials than the menu recolours keeps the ones it has.
  for (int i = first; i <= last && i < static_cast<int>(busMaterial.size()); ++i)
    if (busMaterial[static_cast<size_t>(i)]) busMaterial[static_cast<size_t>(i)]->color = c;
}

void MainMenuScript1::AfterEffect() {
  showCash(TotalGameCoins);
  showCash(TotalGarageGameCoins);
  showCash(TotalSettingGameCoins);
}

// The index moves before the paint is applied: from 0 the first press gives red, and 7 becomes 8
// and wraps to blue.
void MainMenuScript1::ModifyColorMenu() {
  buttonClick();
  debugLog(std::to_string(colorCount));
  ++colorCount;
  if (colorCount >= kColorCount || colorCount < 0) colorCount = 0;
  paintBus(0, 4, kPaint[colorCount]);
}

// With 10 list entries and a highestLevel of 12, level 12 still passes; a highestLevel of 0 leaves
// the list's size as the limit.
int MainMenuScript1::highestLoadableLevel() const {
  return std::max(highestLevel, static_cast<int>(levelObjects.size()));
}

}  // namespace wh
