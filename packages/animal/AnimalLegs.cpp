/*
 * Turns the walker's speed into a gait, a swing size and a cycle phase each frame, then poses the
 * legs and the head from them. Amplitude and head turn are eased, so gait changes and turns do not
 * snap.
 */
#include "packages/animal/AnimalLegs.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Render.h"
#include "packages/animal/AnimalLocomotion.h"

namespace wh::animal {

namespace {
constexpr float kTwoPi = 6.2831853f;
// Front left and back right step together, then the other diagonal.
constexpr float kLegPhase[] = {0.0f, 3.14159265f, 3.14159265f, 0.0f};
}  // namespace

void AnimalLegs::turnHead(float dt) {
  const float heading = transform().yaw();
  float rate = 0;
  // Wraps the change into half a turn either way: from 350 to 10 degrees gives 200 - 180 = 20, not
  // -340. The first frame has no earlier heading and counts as no turn.
  if (headingKnown_ && dt > 0) rate = (std::fmod(heading - lastHeading_ + 540.0f, 360.0f) - 180.0f) / dt;
  lastHeading_ = heading;
  headingKnown_ = true;
  // At 100 degrees a second the default lead asks for 35 degrees, held to 30.
  const float wanted = std::clamp(rate * headLead, -headMost, headMost);
  headTurn_ += (wanted - headTurn_) * (1 - std::exp(-5 * dt));
  if (Object* h = head.get()) h->transform().setLocalEulerAngles({0, headTurn_, 0});
}

void AnimalLegs::Start() { walker_ = gameObject().getComponent<AnimalLocomotion>(); }

float AnimalLegs::swingOf(size_t i) const { return amplitude_ * std::sin(phase_ + kLegPhase[i % 4]); }

void AnimalLegs::LateUpdate() {
  const float dt = static_cast<float>(engine().time().deltaTime);
  const AnimalLocomotion* w = walker_.get();
  const float v = w ? w->speed() : 0.0f;
  const float speed = std::abs(v);
  gait_ = speed < 0.05f ? Gait::Stand : speed > runAbove ? Gait::Run : Gait::Walk;
  const float wanted = gait_ == Gait::Stand ? 0.0f : gait_ == Gait::Run ? runSwing : walkSwing;
  // The exponential makes the easing independent of frame rate.
  amplitude_ += (wanted - amplitude_) * (1 - std::exp(-8 * dt));
  // Backing up runs the cycle backwards.
  phase_ = std::fmod(phase_ + (v / stride) * kTwoPi * dt + kTwoPi, kTwoPi);
  for (size_t i = 0; i < legs.size(); ++i)
    if (Object* leg = legs[i].get()) leg->transform().setLocalEulerAngles({swingOf(i), 0, 0});
  turnHead(dt);
  if (auto* anim = gameObject().getComponent<Animator>()) {
    anim->SetBool("walk", gait_ == Gait::Walk);
    anim->SetBool("run", gait_ == Gait::Run);
  }
}

}  // namespace wh::animal
