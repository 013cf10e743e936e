#pragma once
// The on-screen steering wheel: a finger put on it turns it as the finger goes round its middle, and the wheel's
// turn is the input axis "Wheel" the car controller steers by in steering-wheel mode. Let go, it turns back to
// straight. Put it on an object with an Image (the wheel's face); a child Image, `knob`, shows the turn.
#include <optional>

#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh::vehicle {

class SteeringWheel : public HoldControl {
 public:
  /// Degrees the wheel turns each way for full lock.
  float maxTurn = 135;
  /// Degrees per second it turns back to straight once let go.
  float returnSpeed = 360;
  /// The marker on the rim that shows how far the wheel is turned; optional.
  ObjectRef knob;

  /// A finger went down on the wheel (true) or came off it (false).
  void setPressed(bool pressed) override;
  /// The finger is at `p`: the wheel turns by the angle it went round the middle since the last point.
  void follow(Vec2 p) override;
  /// Turns back to straight while no finger holds it.
  void Update() override;
  /// Shows the knob at the starting turn.
  void Start() override;
  /// Let go and straight: a hidden wheel steers nothing.
  void OnDisable() override;

  /// Degrees the wheel is turned now, positive to the right (clockwise on the screen).
  float turn() const { return turn_; }
  /// True while a finger holds it.
  bool held() const { return held_; }
  /// The middle of the wheel's face on the canvas.
  Vec2 middle() const;
  /// Half the face's smaller side, canvas pixels.
  float radius() const;

 private:
  void setTurn(float degrees);
  bool held_ = false;
  std::optional<float> lastAngle_;  // of the finger round the middle, degrees clockwise from the top
  float turn_ = 0;
};

}  // namespace wh::vehicle
