/*
 * Builds the free roam page as a hidden panel over the level screen: one large tour button, a row
 * of bonus level buttons and a back button. The controller is a FreeRoamMenu component; the
 * buttons reach it through a Ref and call playLevel with their level number, or close. Nothing
 * here opens the panel; the returned component holds the reference to it.
 */
#include "content/menu/FreeRoamScreen.h"

#include <string>

#include "content/menu/MenuParts.h"
#include "content/ui/UiBuilder.h"
#include "game/menu/FreeRoamMenu.h"
#include "game/menu/MainMenuScript1.h"

namespace wh {

namespace {
// Above the level screen's grid, locks (15), texts (20) and notice (30), so the screen's panel hides and shields
// them all.
constexpr int kScreenOrder = 40;
constexpr int kButtonOrder = 42;
constexpr Color kTour{0.1f, 0.22f, 0.36f, 1};
}  // namespace

FreeRoamMenu& buildFreeRoamScreen(Engine& e, Object& levelScreen, Ref<MainMenuScript1> menu) {
  Object& s = ui::panel(e, &levelScreen, "FreeRoamScreen", {0, 0, 800, 480}, {0.05f, 0.08f, 0.12f, 1}, kScreenOrder);
  // Added to the level screen rather than to the panel, so hiding the panel does not disable it.
  auto& roam = levelScreen.addComponent<FreeRoamMenu>();
  roam.menu = menu;
  roam.screen = &s;
  Ref<FreeRoamMenu> r(&roam);

  ui::label(e, &s, "FreeRoamTitle", "menu2.bonus_title", {20, 15, 560, 40}, 26);
  Object& tour = ui::panel(e, &s, "FreeRoamTour", {150, 70, 500, 150}, kTour, kScreenOrder + 1);
  ui::button(
      e, &tour, "FreeRoam" + std::to_string(kFreeRoamLevel), "menu2.free_roam_play", {250, 80, 300, 60},
      [r] { r->playLevel(kFreeRoamLevel); }, kButtonOrder);
  ui::label(e, &tour, "FreeRoamMission", "menu2.mission_" + std::to_string(kFreeRoamLevel), {165, 150, 470, 60}, 16);

  for (int n = kFirstBonusLevel; n <= kLastBonusLevel; ++n) {
    // Buttons are 120 wide with gaps of 20, so five fit: the fifth spans 625 to 745, while a sixth
    // would run to 885, beyond the 800 wide panel.
    const float x = 65.0f + 140.0f * static_cast<float>(n - kFirstBonusLevel);
    const std::string name = "Bonus" + std::to_string(n);
    Button& b = ui::button(
        e, &s, name, "", {x, 245, 120, 90}, [r, n] { r->playLevel(n); }, kButtonOrder);
    // The level's own name (its file's, in every language), its number under it.
    ui::label(e, &b.gameObject(), "Caption", "menu2.bonus_name_" + std::to_string(n), {x, 249, 120, 46}, 15).order =
        kButtonOrder + 1;
    ui::valueText(e, &b.gameObject(), "Number", std::to_string(n), {x + 40, 297, 40, 34}, 24).order = kButtonOrder + 1;
  }
  ui::button(
      e, &s, "FreeRoamBack", "common.back", {40, 400, 180, 55}, [r] { r->close(); }, kButtonOrder);
  s.setActive(false);
  return roam;
}

}  // namespace wh
