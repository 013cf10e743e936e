#pragma once
// The built-in driver: plays with the controls a player has. It taps the buttons a player would tap, through the
// same hit test as a finger, and drives with the level's control type: pedals and steering buttons, the steering
// wheel, or tilt. What it can do is a
// list of small tasks under app/lib/autopilot/; this component finds what they share and asks them in turn.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh {

class Button;
class GameControllerScript;
class FinalDestination;
class MainMenuScript;
class MainMenuScript1;
class Transform;
namespace vehicle {
class CarController;
class VehicleInputControl;
}  // namespace vehicle
namespace autopilot {
class Task;
class Hazard;
class DrivingPad;
}  // namespace autopilot

/// Put it on an object that survives scene loads; it drives whatever level is loaded.
class Autopilot : public Component {
 public:
  Autopilot();
  ~Autopilot() override;

  /// What to do once the level is cleared or lost.
  enum class AfterLevel { Quit, Stay };
  AfterLevel afterLevel = AfterLevel::Quit;
  /// Cruising speed on the road, km/h.
  float cruiseKmh = 32;

  /// Asks the tasks, the first that applies acts.
  void Update() override;
  /// Lets go of every control.
  void OnDisable() override;

  /// What it is doing now, for logs and tests.
  const std::string& phase() const { return phase_; }

  // The menu side: a whole-game run ------------------------------------------------------------------------------
  /// After a level ends, leave it by the dialog: home, or the next level where the level list cannot reach it
  /// (a level clear first asks for the double reward).
  bool goHome = false;
  /// How the whole-game run has gone so far; the menu side reads it to know when the run is over.
  struct Journey {
    int lastLevel = 0;           ///< the level that ended last
    int lossesInARow = 0;        ///< of that level
    bool gameCompleted = false;  ///< a level without a next level has been cleared
  } journey;
  /// Plays the whole game from the start: menus, the highest unlocked level, home, and round again until the
  /// last level is cleared or the next one is not available.
  void playWholeGame() {
    afterLevel = AfterLevel::Stay;
    goHome = true;
  }

  // What the tasks share ---------------------------------------------------------------------------------------
  /// The level being played, or nullptr in a menu. Looked up once per Update: every task asks for it.
  GameControllerScript* level() const { return levelKnown_ ? levelNow_ : lookUpLevel(); }
  /// The level's parking bay while it is active, or nullptr.
  FinalDestination* bay() const;
  /// The main menu, or nullptr in a level.
  MainMenuScript* menu() const;
  /// The second main menu, or nullptr in a level.
  MainMenuScript1* menu1() const;

  /// The player's vehicle as the driving tasks read it.
  struct Vehicle {
    const vehicle::CarController* car = nullptr;
    const Transform* transform = nullptr;
    Vec3 reference{0};  ///< the middle of the "Player" body: the point to park on the bay's middle
    float speed = 0;    ///< forward, m/s
  };
  /// The player's vehicle, or nothing before it exists. Looked up once per Update: the tasks all ask for it.
  std::optional<Vehicle> vehicle() const;

  /// True when a button named `name` a player could tap is shown (autopilot::buttonShown). In an Update the buttons
  /// are looked up once for every task that glances at them.
  bool buttonShown(std::string_view name) const;

  /// Bends a forward drive's aim round water, traffic and obstacles and lowers its speed where they ask.
  void keepClear(const Vehicle& v, Vec3& aim, float& targetSpeed);

  /// Holds exactly these on-screen controls this frame, through the hit test as fingers would. In steering-wheel
  /// or tilt mode left and right turn the wheel or the device as far as the buttons would move the steering.
  void press(bool gas, bool brake, bool left, bool right);
  /// Taps the button named `name` at its centre through the hit test, as a player would: at most one tap every
  /// half second. False when it is not there, covered, or too soon after the last tap.
  bool tap(std::string_view name);
  /// A quick swipe of a finger from `from` to `to` (canvas pixels), at most one every half second like a tap;
  /// false when it comes too soon.
  bool swipe(Vec2 from, Vec2 to);
  /// True when a tap now would not come too soon after the last one.
  bool canTap() const;
  /// Says what it is doing now; a change goes to the debug log.
  void setPhase(const std::string& p);
  /// With a verbose log, one line every 50 frames: where the vehicle is and where it aims.
  void traceDrive(const Vec3& aim, float bearing);
  /// Metres the vehicle has driven in this level while the clock ran (a recovery's jump back is not driving).
  float metresDriven() const { return driven_; }

 private:
  /// Looks for the level (or the menu) when the last one is gone; the level, or nullptr.
  GameControllerScript* findLevel();
  GameControllerScript* lookUpLevel() const;
  std::optional<Vehicle> lookUpVehicle() const;
  /// Everything read once per Update is read afresh at the next question.
  void forgetFrame() const { vehicleKnown_ = levelKnown_ = buttonsKnown_ = false; }
  void act();
  /// Every task and hazard forgets the last level: one is entered (`inLevel`) or left.
  void startOver(bool inLevel);
  void measureDrive();

  std::string phase_ = "idle";
  std::string lastTapProblem_;
  Ref<GameControllerScript> level_;
  Ref<FinalDestination> bay_;
  Ref<MainMenuScript> menu_;
  Ref<MainMenuScript1> menu1_;
  bool inLevel_ = false;
  std::unique_ptr<autopilot::DrivingPad> pad_;  // the fingers on the driving controls
  double nextLookup_ = 0;
  double nextMenuLookup_ = 0;
  double lastTap_ = -10;
  float driven_ = 0;
  std::optional<Vec3> lastPlace_;
  // vehicle() as read in this Update: nothing the tasks do before acting moves it; a tap or swipe may run game
  // code that does, so those forget it, and so does the end of Update (other components run between frames).
  mutable std::optional<Vehicle> vehicleNow_;
  mutable bool vehicleKnown_ = false;
  // The same for level() (set once findLevel has looked) and for the buttons shown.
  mutable GameControllerScript* levelNow_ = nullptr;
  mutable bool levelKnown_ = false;
  mutable std::vector<const Button*> shownButtons_;
  mutable bool buttonsKnown_ = false;
  // The vehicle's parts as last found. A component goes only with its object, so the controller holds while
  // "playerRef" names the same live object; the body holds while it is still that object's child "Body".
  mutable ObjectRef truck_;
  mutable const vehicle::CarController* car_ = nullptr;
  mutable ObjectRef body_;
  bool updating_ = false;
  std::vector<std::unique_ptr<autopilot::Task>> tasks_;
  std::vector<uint8_t> taskMoments_;  // each task's moments(), in the same order
  std::vector<std::unique_ptr<autopilot::Hazard>> hazards_;
};

}  // namespace wh
