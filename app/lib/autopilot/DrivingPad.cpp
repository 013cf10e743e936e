#include "app/lib/autopilot/DrivingPad.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleInput.h"

namespace wh::autopilot {

namespace {
constexpr vehicle::ControlKind kKinds[4] = {vehicle::ControlKind::Gas, vehicle::ControlKind::Brake,
                                            vehicle::ControlKind::Left, vehicle::ControlKind::Right};
// Where on the wheel the finger rests: on the rim, where the knob is.
constexpr float kGrip = 0.75f;

float moveTowards(float from, float to, float step) {
  return std::fabs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

// True when a finger at `p` would meet `control` (its face or anything on it) and nothing above it.
bool reaches(const std::vector<UIElement*>& drawn, Vec2 p, const HoldControl& control) {
  const Hit hit = hitAt(drawn, p);
  return hit.top && hit.top->gameObject().getComponentInParent<HoldControl>() == &control;
}
}  // namespace

const std::vector<UIElement*>& DrivingPad::drawn(Engine& e) {
  if (!drawnKnown_) drawn_ = drawnElements(e);
  drawnKnown_ = true;
  return drawn_;
}

void DrivingPad::forget() {
  for (auto& c : controls_) c.reset();
  wheel_.reset();
}

void DrivingPad::hold(Engine& e, const vehicle::CarController* car, bool gas, bool brake, bool left, bool right) {
  drawnKnown_ = false;
  if (std::any_of(controls_.begin(), controls_.end(), [](const auto& c) { return !c; }))
    for (auto* c : e.findObjectsOfType<vehicle::VehicleInputControl>(true))
      for (size_t i = 0; i < 4; ++i)
        if (c->kind == kKinds[i]) controls_[i] = c;
  const bool byWheel = car && car->settings.steeringWheelControl;
  const bool byTilt = car && !byWheel && car->settings.useAccelerometerForSteering;
  holdControl(e, 0, gas);
  holdControl(e, 1, brake);
  holdControl(e, 2, left && !byWheel && !byTilt);
  holdControl(e, 3, right && !byWheel && !byTilt);

  // The wheel and tilt set the lock directly; it goes where the buttons would have moved it this frame.
  float steer = 0;
  if (byWheel || byTilt) {
    const float now = car->steerInput(), target = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    const bool returning = target == 0 || target * now < 0;
    const float rate = returning ? car->steering.returnSpeed : car->steering.speed;
    steer = moveTowards(now, target, rate * static_cast<float>(e.time().deltaTime));
  }
  if (byWheel)
    turnWheel(e, steer / std::max(0.01f, car->settings.wheelSensitivity));
  else
    releaseWheel();
  if (byTilt) {
    e.input().setAcceleration(Input::readingFor(steer / std::max(0.01f, car->settings.tiltSensitivity)));
    tilted_ = true;
  } else if (tilted_) {
    e.input().setAcceleration(Input::readingFor(0));
    tilted_ = false;
  }
}

void DrivingPad::holdControl(Engine& e, size_t i, bool want) {
  Finger& f = fingers_[i];
  vehicle::VehicleInputControl* c = controls_[i].get();
  const UIElement* look = c ? c->gameObject().getComponent<UIElement>() : nullptr;
  const Vec2 at = look ? centre(look->rect) : Vec2(0);
  if (want && look && c->isActiveAndEnabled() && (!f.down || !c->pressed())) {
    if (f.down) f.pointer.release(drawn(e), at);
    f.down = false;
    // A finger goes down only where it meets the control: a hidden or covered one is not pressed.
    if (!reaches(drawn(e), at, *c)) return;
    f.pointer.press(drawn(e), at);
    f.down = true;
  } else if (!want && f.down) {
    f.pointer.release(drawn(e), at);
    f.down = false;
  }
}

void DrivingPad::turnWheel(Engine& e, float steer) {
  if (!wheel_) wheel_ = e.findObjectOfType<vehicle::SteeringWheel>();
  vehicle::SteeringWheel* w = wheel_.get();
  if (!w || !w->isActiveAndEnabled()) {
    releaseWheel();
    return;
  }
  auto onRim = [w](float degrees) {
    const float a = glm::radians(degrees);
    return w->middle() + Vec2(std::sin(a), -std::cos(a)) * (w->radius() * kGrip);
  };
  if (!wheelFinger_.down || !w->held()) {
    // Taken where it is turned now, so the finger's angle round the middle is the wheel's turn.
    const Vec2 grip = onRim(w->turn());
    wheelFinger_.pointer.cancel();
    wheelFinger_.down = false;
    if (!reaches(drawn(e), grip, *w)) return;
    wheelFinger_.pointer.press(drawn(e), grip);
    wheelFinger_.down = true;
    wheelAt_ = grip;
  }
  wheelAt_ = onRim(std::clamp(steer, -1.0f, 1.0f) * w->maxTurn);
  wheelFinger_.pointer.move(wheelAt_);
}

void DrivingPad::releaseWheel() {
  if (!wheelFinger_.down) return;
  wheelFinger_.pointer.release({}, wheelAt_);
  wheelFinger_.down = false;
}

}  // namespace wh::autopilot
