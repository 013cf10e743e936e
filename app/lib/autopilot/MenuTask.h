#pragma once
// Walks the main menu as a player would, tap by tap: the level list, the highest unlocked level that is in the
// build, the showroom's selected vehicle (bought when it is not owned and the cash allows, else the first
// vehicle), play.
#include "app/lib/autopilot/Task.h"

namespace wh {
class MainMenuScript;
}

namespace wh::autopilot {

/// In a main menu: find the way into a level.
class MenuTask : public Task {
 public:
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;

 private:
  int levelToPlay(const Autopilot& pilot, const MainMenuScript& menu) const;
  int vehicleToDrive(const MainMenuScript& menu) const;
  int vehicleChoice_ = -1;  // decided on entering the showroom
};

}  // namespace wh::autopilot
