#pragma once
// Driving input: the on-screen pedal and steering buttons, and the combined state a car controller reads.
#include "engine/Component.h"
#include "engine/ui/UI.h"

namespace wh {
class Engine;
}

namespace wh::vehicle {

/// The driver's buttons for one physics step.
struct VehicleInput {
  bool gas = false;
  bool brake = false;
  bool left = false;
  bool right = false;
  bool handbrake = false;
  /// Steering from a pad stick, -1 (left) to 1 (right); 0 when no stick steers. Set, it replaces left/right.
  float steerAxis = 0;
  /// Either input holds a button.
  VehicleInput& operator|=(const VehicleInput& o);
  bool operator==(const VehicleInput&) const = default;
};

/// What an on-screen control stands for.
enum class ControlKind { Gas, Brake, Left, Right, Handbrake };

/// An on-screen driving control (a pedal or a steering button). The frontend, a script's `hold` or a test
/// presses it; it counts only while it is enabled and its object active. Disabling it releases it.
class VehicleInputControl : public HoldControl {
 public:
  /// A control of the given kind.
  explicit VehicleInputControl(ControlKind k = ControlKind::Gas) : kind(k) {}
  /// Leaves the registry of controls.
  ~VehicleInputControl() override;
  ControlKind kind;

  /// Held down (true) or released (false).
  void setPressed(bool pressed) override { pressed_ = pressed; }
  /// Held down and able to count.
  bool pressed() const { return pressed_ && isActiveAndEnabled(); }

  /// Combined state of every enabled on-screen control of an engine; a held arrow key (or W/A/S/D, Space for the
  /// handbrake) counts as touching the visible control of its kind; the handbrake key, which has no control on
  /// the driving screen, counts while a pedal is shown.
  static VehicleInput read(const Engine& engine);

  /// Starts counting.
  void OnEnable() override;
  /// Stops counting and releases the control.
  void OnDisable() override;
  /// Stops counting.
  void OnDestroy() override;

 private:
  bool pressed_ = false;
};

}  // namespace wh::vehicle
