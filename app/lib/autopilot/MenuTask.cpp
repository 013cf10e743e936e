#include "app/lib/autopilot/MenuTask.h"

#include <algorithm>

#include "app/lib/Autopilot.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Tap.h"
#include "game/menu/MainMenuScript.h"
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
}  // namespace

bool MenuTask::applies(Autopilot& pilot) { return !pilot.level() && pilot.menu(); }

int MenuTask::levelToPlay(const MainMenuScript& menu) const {
  // Not only the levels in the build: a level that is not there yet is tried too, so the menu says so.
  const int listed = static_cast<int>(menu.levelObjects.size());
  return std::max(1, std::min(prefs::LevelsCleared.get(), listed));
}

int MenuTask::vehicleToDrive(const MainMenuScript& menu) const {
  const int count = static_cast<int>(menu.vehiclePrices.size());
  int newest = 0;
  for (int v = 0; v < count; ++v)
    if (prefs::VehicleOwned.at(v).get() == 1) newest = v;
  const int next = newest + 1;
  if (next >= count) return newest;
  const auto price = MainMenuScript::parsePrice(menu.vehiclePrices[static_cast<size_t>(next)]);
  return price && prefs::Cash.get() >= *price ? next : newest;
}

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
  MainMenuScript& menu = *pilot.menu();
  if (pilot.goHome && runIsOver(pilot)) return;
  using Screen = MainMenuScript::MainMenuState;
  if (menu.currentState != Screen::VehicleSelectionScreen) vehicleChoice_ = -1;
  switch (menu.currentState) {
    case Screen::PlayScreen:
      // The cover goes by itself; a player waits for it.
      if (menu.StartLoadingPanel && menu.StartLoadingPanel->activeSelf()) {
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
      // An entry scrolled out of view is brought back by a swipe along the list, as a finger would.
      const Button* entry = drawnButton(drawnElements(pilot.engine()), "Level" + std::to_string(level));
      const float x = entry ? centre(entry->rect).x : kCanvasWidth / 2;
      if (x >= kCanvasWidth)
        pilot.swipe({700, centre(entry->rect).y}, {100, centre(entry->rect).y});
      else if (x < 0)
        pilot.swipe({100, centre(entry->rect).y}, {700, centre(entry->rect).y});
      else
        pilot.tap("Level" + std::to_string(level));
      break;
    }
    case Screen::VehicleSelectionScreen: {
      if (pilot.tap("MessageOk")) break;
      if (vehicleChoice_ < 0) vehicleChoice_ = vehicleToDrive(menu);
      const int shown = menu.vehicleCounter;
      if (shown != vehicleChoice_) {
        pilot.setPhase("looking for vehicle " + std::to_string(vehicleChoice_));
        // The shorter way round the row of six.
        const int ahead = (vehicleChoice_ - shown + 6) % 6;
        pilot.tap(ahead <= 3 ? "ShowroomNext" : "ShowroomPrevious");
      } else if (prefs::VehicleOwned.at(shown).get() != 1) {
        pilot.setPhase("buying vehicle " + std::to_string(shown));
        pilot.tap("ShowroomBuy");
      } else {
        pilot.setPhase("playing with vehicle " + std::to_string(shown));
        pilot.tap("ShowroomPlay");
      }
      break;
    }
    case Screen::LoadingScreen: pilot.setPhase("loading the level"); break;
  }
}

}  // namespace wh::autopilot
