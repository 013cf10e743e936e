#pragma once
// The controllable animal's input: its own on-screen buttons (forward, back, left, right, run) and the
// combined state the locomotion reads each physics step.
#include "engine/Component.h"
#include "engine/ui/UI.h"

namespace wh {
class Engine;
}

namespace wh::animal {

/// The walker's buttons for one physics step.
struct AnimalInput {
  bool forward = false;  ///< walk on
  bool back = false;     ///< back up
  bool left = false;     ///< turn left
  bool right = false;    ///< turn right
  bool run = false;      ///< run instead of walking
  /// Either input holds a button.
  AnimalInput& operator|=(const AnimalInput& o);
  /// Same buttons held.
  bool operator==(const AnimalInput&) const = default;
};

/// What an on-screen animal control stands for.
enum class AnimalControlKind { Forward, Back, Left, Right, Run };

/// An on-screen animal control. The frontend's pointer, a script's `hold` or the built-in driver presses it;
/// it counts only while it is enabled and its object active, so hiding the game's animal controls also stops
/// the animal. Disabling it releases it.
class AnimalInputControl : public HoldControl {
 public:
  /// A control of the given kind.
  explicit AnimalInputControl(AnimalControlKind k = AnimalControlKind::Forward) : kind(k) {}
  /// Leaves the registry of controls.
  ~AnimalInputControl() override;
  /// The button this control stands for.
  AnimalControlKind kind;

  /// Held down (true) or released (false).
  void setPressed(bool pressed) override { pressed_ = pressed; }
  /// Held down and able to count.
  bool pressed() const { return pressed_ && isActiveAndEnabled(); }

  /// Combined state of every visible animal control of an engine. A held arrow key or W/A/S/D (Space to run)
  /// counts as touching the visible control of its kind, so keys (and a gamepad's d-pad mapped onto them) move
  /// the animal only while its controls are shown.
  static AnimalInput read(const Engine& engine);
  /// True while some animal control of the engine is shown.
  static bool anyShown(const Engine& engine);

  /// Starts counting.
  void OnEnable() override;
  /// Stops counting and releases the control.
  void OnDisable() override;
  /// Stops counting.
  void OnDestroy() override;

 private:
  bool pressed_ = false;
};

}  // namespace wh::animal
