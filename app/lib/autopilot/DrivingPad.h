#pragma once
// Driving as a player does, in whichever control type the level is set to: a finger on each pedal and, with
// the buttons, on each steering button, each pressed and let go through the hit test; with the steering wheel a
// finger that goes down on the wheel and draws it round; with tilt the device turned, through the same sensor
// input the window gives. The tasks only say which buttons they would hold: with the wheel or tilt the steering
// is turned as far as the buttons would have moved it.
#include <array>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Pointer.h"

namespace wh {
class Engine;
namespace vehicle {
class CarController;
class SteeringWheel;
class VehicleInputControl;
}  // namespace vehicle
}  // namespace wh

namespace wh::autopilot {

class DrivingPad {
 public:
  /// Holds exactly these this frame on the controls of `car`'s control type (buttons when there is no car).
  void hold(Engine& e, const vehicle::CarController* car, bool gas, bool brake, bool left, bool right);
  /// Lifts every finger and holds the device level.
  void letGo(Engine& e) { hold(e, nullptr, false, false, false, false); }
  /// A level came or went: its controls are looked up again.
  void forget();

 private:
  struct Finger {
    Pointer pointer;
    bool down = false;
  };
  void holdControl(Engine& e, size_t i, bool want);
  void turnWheel(Engine& e, float steer);
  void releaseWheel();
  std::array<Finger, 4> fingers_;  // gas, brake, left, right
  std::array<Ref<vehicle::VehicleInputControl>, 4> controls_;
  Finger wheelFinger_;
  Vec2 wheelAt_{0, 0};  // where the finger on the wheel is
  Ref<vehicle::SteeringWheel> wheel_;
  bool tilted_ = false;            // the device was turned away from level by the driver
  std::vector<UIElement*> drawn_;  // what is drawn, read once per hold when a finger must go down or up
  bool drawnKnown_ = false;
  const std::vector<UIElement*>& drawn(Engine& e);
};

}  // namespace wh::autopilot
