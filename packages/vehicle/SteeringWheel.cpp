#include "packages/vehicle/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace wh::vehicle {

namespace {
constexpr float kPi = 3.14159265f;
// A finger this close to the middle has no clear angle: it holds the wheel without turning it.
constexpr float kStillShare = 0.2f;

float wrap180(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}
}  // namespace

Vec2 SteeringWheel::middle() const {
  const auto* face = gameObject().getComponent<UIElement>();
  return face ? Vec2(face->rect.x + face->rect.w / 2, face->rect.y + face->rect.h / 2) : Vec2(0);
}

float SteeringWheel::radius() const {
  const auto* face = gameObject().getComponent<UIElement>();
  return face ? std::min(face->rect.w, face->rect.h) / 2 : 0;
}

void SteeringWheel::setPressed(bool pressed) {
  held_ = pressed;
  lastAngle_.reset();
}

void SteeringWheel::follow(Vec2 p) {
  if (!held_) return;
  const Vec2 d = p - middle();
  if (glm::length(d) < radius() * kStillShare) {
    lastAngle_.reset();
    return;
  }
  // Canvas y grows downwards: the angle is measured clockwise from the top, as the wheel turns to the right.
  const float angle = std::atan2(d.x, -d.y) * 180 / kPi;
  if (lastAngle_) setTurn(turn_ + wrap180(angle - *lastAngle_));
  lastAngle_ = angle;
}

void SteeringWheel::Update() {
  if (held_ || turn_ == 0) return;
  const float step = returnSpeed * static_cast<float>(engine().time().deltaTime);
  setTurn(std::fabs(turn_) <= step ? 0 : turn_ - std::copysign(step, turn_));
}

void SteeringWheel::Start() { setTurn(turn_); }

void SteeringWheel::OnDisable() {
  held_ = false;
  lastAngle_.reset();
  setTurn(0);
}

void SteeringWheel::setTurn(float degrees) {
  turn_ = std::clamp(degrees, -maxTurn, maxTurn);
  engine().input().setAxis("Wheel", maxTurn > 0 ? turn_ / maxTurn : 0);
  Object* k = knob.get();
  if (!k) return;
  const float a = turn_ * kPi / 180, r = radius() * 0.75f;
  const Vec2 at = middle() + Vec2(std::sin(a), -std::cos(a)) * r;
  for (UIElement* e : k->getComponents<UIElement>()) {
    e->rect.x = at.x - e->rect.w / 2;
    e->rect.y = at.y - e->rect.h / 2;
  }
}

}  // namespace wh::vehicle
