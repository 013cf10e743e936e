#pragma once
// The built-in driver: plays a level with the controls a player has. It answers the control dialog, starts the
// engine, presses the on-screen pedals and steering buttons to drive through every checkpoint and into the bay,
// and stops there.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh {

class GameControllerScript;
class FinalDestination;
class MainMenuScript;
class Transform;
namespace vehicle {
class CarController;
class VehicleInputControl;
}

/// Put it on an object that survives scene loads; it drives whatever level is loaded.
class Autopilot : public Component {
 public:
  /// What to do once the level is cleared or lost.
  enum class AfterLevel { Quit, Stay };
  AfterLevel afterLevel = AfterLevel::Quit;
  /// Cruising speed on the road, km/h.
  float cruiseKmh = 32;

  void Update() override;
  void OnDisable() override;

  /// What it is doing now, for logs and tests.
  const std::string& phase() const { return phase_; }

  // The menu side: a whole-game run ------------------------------------------------------------------------------
  /// After a level ends, press the dialog's home button (a level clear first asks for the double reward).
  bool goHome = false;
  /// Plays the whole game from the start: menus, the highest unlocked level, home, and round again.
  void playWholeGame() {
    afterLevel = AfterLevel::Stay;
    goHome = true;
  }

 private:
  void drive(GameControllerScript& gc);
  void reverseIntoBay(const vehicle::CarController& car, const Transform& t, const Vec3& ref,
                      const FinalDestination& bay);
  void press(bool gas, bool brake, bool left, bool right);
  void setPhase(const std::string& p);
  bool clickIfActive(const std::string& name);

  std::string phase_ = "idle";
  double endedAt_ = -1;
  bool stopping_ = false;  // reached the bay's middle: brake and stay
  bool backingIn_ = false;  // a reverse bay: past it and now backing in
  Ref<GameControllerScript> level_;
  Ref<FinalDestination> bay_;
  std::vector<Ref<vehicle::VehicleInputControl>> controls_;
  double nextLookup_ = 0;
  double lastClick_ = -10;

  // The menu side.
  bool driveMenu();
  void leaveLevel(GameControllerScript& gc);
  int levelToPlay(const MainMenuScript& menu) const;
  int vehicleToDrive(const MainMenuScript& menu) const;
  Ref<MainMenuScript> menu_;
  double nextMenuLookup_ = 0;
  int vehicleChoice_ = -1;    // decided on entering the showroom
  bool rewardAsked_ = false;  // the double reward of this level end was asked for
};

}  // namespace wh
