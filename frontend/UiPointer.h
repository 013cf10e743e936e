#pragma once
// Mouse (or touch) presses, moves and releases on the canvas turned into button taps and slider drags.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/UI.h"

namespace wh::vehicle {
class VehicleInputControl;
}
namespace wh::animal {
class AnimalInputControl;
}

namespace wh::frontend {

/// One pointer's gesture state. A button is tapped when the pointer goes down and comes up on it; a slider or
/// scrollbar follows the pointer from the press until the release.
class UiPointer {
 public:
  /// The pointer went down at `p` (canvas pixels) over the elements drawn back to front.
  void press(const std::vector<UIElement*>& drawn, Vec2 p);
  /// The pointer moved to `p`.
  void move(Vec2 p);
  /// The pointer came up at `p`.
  void release(const std::vector<UIElement*>& drawn, Vec2 p);
  /// Forgets the gesture (focus lost).
  void cancel();

  /// The button under a pressed pointer, for drawing it pressed; nullptr otherwise.
  Button* pressedButton() const { return button_.get(); }

 private:
  Ref<Button> button_;
  Ref<Slider> slider_;
  Ref<Scrollbar> scrollbar_;
  Ref<vehicle::VehicleInputControl> pedal_;  // an on-screen driving control held down by the pointer
  Ref<animal::AnimalInputControl> walk_;     // an on-screen animal control held down by the pointer
  float grab_ = 0;  // where on a scrollbar's handle it was taken, 0..1 of the handle's length
};

/// Where along a control's long axis `p` lies, 0 at the start (left, or bottom for an upright one) to 1.
float alongTrack(const UIRect& r, Vec2 p);

}  // namespace wh::frontend
