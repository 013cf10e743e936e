#include "app/lib/autopilot/MenuTask.h"

#include <algorithm>

#include "app/lib/Autopilot.h"
#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Tap.h"
#include "game/PrefKeys.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/MainMenuScript1.h"
#include "game/menu/MenuNotice.h"
#include "packages/localization/LocalizedText.h"

namespace wh::autopilot {

namespace {
constexpr double kNoticeReading = 1.5;  // the notice is read before the run ends
constexpr int kLossesToGiveUp = 3;      // the same level lost this often in a row: the driver cannot clear it

bool levelUnavailableShown(Engine& e) {
  MenuNotice* notice = MenuNotice::current(e);
  const auto* text = notice ? notice->gameObject().getComponent<LocalizedText>() : nullptr;
  return text && text->term == "notice.level_unavailable";
}

// The highest unlocked level, and not only the levels in the build: a level that is not there yet is tried too,
// so the menu says so.
template <class Menu>
int levelToPlay(const Menu& menu) {
  const int listed = static_cast<int>(menu.levelObjects.size());
  return std::max(1, std::min(prefs::LevelsCleared.get(), listed));
}

template <class Menu>
int vehicleToDrive(const Menu& menu) {
  const int count = static_cast<int>(menu.vehiclePrices.size());
  int newest = 0;
  for (int v = 0; v < count; ++v)
    if (prefs::VehicleOwned.at(v).get() == 1) newest = v;
  const int next = newest + 1;
  if (next >= count) return newest;
  const auto price = MainMenuScript::parsePrice(menu.vehiclePrices[static_cast<size_t>(next)]);
  return price && prefs::Cash.get() >= *price ? next : newest;
}

bool coverShown(const MainMenuScript& menu) { return menu.StartLoadingPanel && menu.StartLoadingPanel->activeSelf(); }
bool coverShown(const MainMenuScript1&) { return false; }  // it opens on its play screen at once
}  // namespace

bool MenuTask::applies(Autopilot& pilot) { return !pilot.level() && (pilot.menu() || pilot.menu1()); }

bool MenuTask::runIsOver(Autopilot& pilot) {
  Engine& e = pilot.engine();
  const Autopilot::Journey& j = pilot.journey;
  std::string why;
  // Once seen, the notice counts even if it goes before the reading is done (it may have come up in the level).
  if (noticeSince_ < 0 && levelUnavailableShown(e)) noticeSince_ = e.time().unscaledTime;
  if (noticeSince_ >= 0) {
    if (e.time().unscaledTime - noticeSince_ < kNoticeReading) {
      pilot.setPhase("reading the notice");
      return true;
    }
    why = "the next level is not available yet";
  } else if (j.gameCompleted) {
    why = "every level is played";
  } else if (j.lossesInARow >= kLossesToGiveUp) {
    why = "level " + std::to_string(j.lastLevel) + " was lost " + std::to_string(j.lossesInARow) + " times";
  } else {
    return false;
  }
  pilot.setPhase("the whole game ends: " + why);
  e.app().quit();
  return true;
}

void MenuTask::step(Autopilot& pilot) {
  if (pilot.goHome && runIsOver(pilot)) return;
  if (MainMenuScript* menu = pilot.menu())
    walk(pilot, *menu);
  else
    walk(pilot, *pilot.menu1());
}

template <class Menu>
void MenuTask::walk(Autopilot& pilot, Menu& menu) {
  using Screen = typename Menu::MainMenuState;
  if (menu.currentState != Screen::VehicleSelectionScreen) vehicleChoice_ = -1;
  switch (menu.currentState) {
    case Screen::PlayScreen:
      // The cover goes by itself; a player waits for it.
      if (coverShown(menu)) {
        pilot.setPhase("waiting for the menu");
      } else {
        pilot.setPhase("opening the level list");
        pilot.tap("PlayButton");
      }
      break;
    case Screen::SettingsScreen:
      pilot.setPhase("leaving the settings");
      pilot.tap("SettingsBack");
      break;
    case Screen::LevelSelectionScreen: {
      const int level = levelToPlay(menu);
      pilot.setPhase("choosing level " + std::to_string(level));
      chooseLevel(pilot, menu, level);
      break;
    }
    case Screen::VehicleSelectionScreen: chooseVehicle(pilot, menu); break;
    case Screen::LoadingScreen: pilot.setPhase("loading the level"); break;
  }
}

void MenuTask::chooseLevel(Autopilot& pilot, MainMenuScript&, int level) {
  // An entry scrolled out of view is brought back by a swipe along the list, as a finger would.
  const Button* entry = drawnButton(drawnElements(pilot.engine()), "Level" + std::to_string(level));
  const float x = entry ? centre(entry->rect).x : kCanvasWidth / 2;
  if (x >= kCanvasWidth)
    pilot.swipe({700, centre(entry->rect).y}, {100, centre(entry->rect).y});
  else if (x < 0)
    pilot.swipe({100, centre(entry->rect).y}, {700, centre(entry->rect).y});
  else
    pilot.tap("Level" + std::to_string(level));
}

void MenuTask::chooseLevel(Autopilot& pilot, MainMenuScript1& menu, int level) {
  // A tile only marks its level; the play button takes the marked one to the showroom.
  if (menu.selectedLevel + 1 != level)
    pilot.tap("Level" + std::to_string(level));
  else
    pilot.tap("LevelsPlay");
}

template <class Menu>
void MenuTask::chooseVehicle(Autopilot& pilot, const Menu& menu) {
  if (pilot.tap("MessageOk")) return;
  if (vehicleChoice_ < 0) vehicleChoice_ = vehicleToDrive(menu);
  const int shown = menu.vehicleCounter;
  const int count = std::max(1, static_cast<int>(menu.vehiclePrices.size()));
  if (shown != vehicleChoice_) {
    pilot.setPhase("looking for vehicle " + std::to_string(vehicleChoice_));
    // The shorter way round the row.
    const int ahead = (vehicleChoice_ - shown + count) % count;
    pilot.tap(ahead <= count / 2 ? "ShowroomNext" : "ShowroomPrevious");
  } else if (prefs::VehicleOwned.at(shown).get() != 1) {
    pilot.setPhase("buying vehicle " + std::to_string(shown));
    pilot.tap("ShowroomBuy");
  } else {
    pilot.setPhase("playing with vehicle " + std::to_string(shown));
    pilot.tap("ShowroomPlay");
  }
}

}  // namespace wh::autopilot
