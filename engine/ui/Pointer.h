#pragma once
// A pointer's (mouse, finger, script) presses, moves and releases on the canvas turned into button taps, slider
// and scrollbar drags and held pedals, through the one hit test.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UI.h"

namespace wh {

/// One pointer's gesture state. A button is tapped when the pointer goes down and comes up on it; a slider or
/// scrollbar follows the pointer from the press until the release; a hold control stays pressed meanwhile; a drag
/// area is told each move until the release.
class Pointer {
 public:
  /// The pointer went down at `p` (canvas pixels) over the elements drawn back to front.
  void press(const std::vector<UIElement*>& drawn, Vec2 p);
  /// The pointer moved to `p`.
  void move(Vec2 p);
  /// The pointer came up at `p`.
  void release(const std::vector<UIElement*>& drawn, Vec2 p);
  /// Forgets the gesture (focus lost).
  void cancel();
  /// A turn of the mouse wheel at `p`: `steps` notches (positive: toward the list's start) scroll the list there.
  void wheel(const std::vector<UIElement*>& drawn, Vec2 p, float steps);

  /// How far (canvas pixels) a finger on a list moves before the gesture is a scroll rather than a tap.
  static constexpr float kScrollSlop = 12;
  /// Pixels one wheel notch scrolls.
  static constexpr float kWheelStep = 60;

  /// The button under a pressed pointer, for drawing it pressed; nullptr otherwise.
  Button* pressedButton() const { return button_.get(); }
  /// True between a press and its release.
  bool down() const { return down_; }

 private:
  Ref<Button> button_;
  Ref<Slider> slider_;
  Ref<Scrollbar> scrollbar_;
  Ref<HoldControl> hold_;  // an on-screen driving control held down by the pointer
  Ref<Button> locked_;     // a button pressed while not interactable: told on release
  Ref<ScrollView> list_;   // the list under the press: a drag past the slop scrolls it
  Ref<DragArea> drag_;     // the drag area the press went down on
  Vec2 pressedAt_{0, 0};
  Vec2 lastAt_{0, 0};  // where the pointer was last seen while down
  float listStart_ = 0;  // the list's position at the press
  bool scrolling_ = false;
  float grab_ = 0;  // where on a scrollbar's handle it was taken, 0..1 of the handle's length
  bool down_ = false;
};

/// Where along a control's long axis `p` lies, 0 at the start (left, or bottom for an upright one) to 1.
float alongTrack(const UIRect& r, Vec2 p);

}  // namespace wh
