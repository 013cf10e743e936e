#pragma once
// Walks either main menu as a player would, tap by tap: the level list, the highest unlocked level, the showroom
// (the next vehicle up bought as soon as the cash allows, else the newest one owned), play. The second menu's
// level list only marks a level; its play button opens the showroom. A whole-game run ends
// here: when the menu says the level is not available yet, when the last level has been cleared, or when the
// same level is lost again and again.
#include "app/lib/autopilot/Task.h"

namespace wh {
class MainMenuScript;
class MainMenuScript1;
}  // namespace wh

namespace wh::autopilot {

/// In a main menu: find the way into a level.
class MenuTask : public Task {
 public:
  uint8_t moments() const override { return kInMenu; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;

 private:
  template <class Menu>
  void walk(Autopilot& pilot, Menu& menu);
  void chooseLevel(Autopilot& pilot, MainMenuScript& menu, int level);
  void chooseLevel(Autopilot& pilot, MainMenuScript1& menu, int level);
  template <class Menu>
  void chooseVehicle(Autopilot& pilot, const Menu& menu);
  bool runIsOver(Autopilot& pilot);
  int vehicleChoice_ = -1;   // decided on entering the showroom
  double noticeSince_ = -1;  // when the "not available yet" notice was first seen
};

}  // namespace wh::autopilot
