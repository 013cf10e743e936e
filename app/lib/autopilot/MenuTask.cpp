#include "app/lib/autopilot/MenuTask.h"

#include <algorithm>

#include "app/lib/Autopilot.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Tap.h"
#include "game/menu/MainMenuScript.h"

namespace wh::autopilot {

bool MenuTask::applies(Autopilot& pilot) { return !pilot.level() && pilot.menu(); }

int MenuTask::levelToPlay(const Autopilot& pilot, const MainMenuScript& menu) const {
  const int listed = static_cast<int>(menu.levelObjects.size());
  for (int n = std::min(PlayerPrefs::GetInt("LevelsCleared"), listed); n >= 1; --n)
    if (pilot.engine().hasScene(n)) return n;
  return 1;
}

int MenuTask::vehicleToDrive(const MainMenuScript& menu) const {
  const int wanted = PlayerPrefs::GetInt("SelectedVehicle");
  if (wanted < 0 || wanted >= static_cast<int>(menu.vehiclePrices.size())) return 0;
  if (PlayerPrefs::GetInt("Vehicle " + std::to_string(wanted)) == 1) return wanted;
  const auto price = MainMenuScript::parsePrice(menu.vehiclePrices[static_cast<size_t>(wanted)]);
  return price && PlayerPrefs::GetInt("Cash") >= *price ? wanted : 0;
}

void MenuTask::step(Autopilot& pilot) {
  MainMenuScript& menu = *pilot.menu();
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
      const int level = levelToPlay(pilot, menu);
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
      } else if (PlayerPrefs::GetInt("Vehicle " + std::to_string(shown)) != 1) {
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
