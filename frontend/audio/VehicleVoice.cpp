/*
 * Mixes one vehicle's engine, tyres, brakes and alarm into a mono buffer. set() compares the
 * incoming state with the stored one to start or stop clips, then stores it. render() turns that
 * stored state into smoothed gains and adds its layers on top of what the engine put in the
 * buffer. The two share the clip positions and brakeHeld_, which grows with rendered time and not
 * with calls to set().
 */
#include "frontend/audio/VehicleVoice.h"

#include <algorithm>
#include <cmath>

namespace wh::frontend::audio {

namespace {
constexpr float kDt = 1.0f / static_cast<float>(kSampleRate);

// Shared by every vehicle: rendered once.
const PcmRef& airBrakeSound() {
  static const PcmRef pcm = std::make_shared<const Pcm>(renderEffect(Effect::AirBrake, 1.0));
  return pcm;
}
const PcmRef& beepSound() {
  static const PcmRef pcm = std::make_shared<const Pcm>(renderEffect(Effect::ReverseBeep));
  return pcm;
}
}  // namespace

VehicleVoice::VehicleVoice(uint32_t seed)
    : engine_(6, seed), noise_(seed * 2654435761u + 7), airBrake_(airBrakeSound()), beep_(beepSound()) {
  squeal_.set(1750, 14);
  brakeRing_.set(2350, 30);
}

void VehicleVoice::startClip(const PcmRef& pcm, size_t& position) {
  if (pcm && !pcm->empty()) position = 0;
}

void VehicleVoice::set(const VehicleState& s) {
  // A truck's brakes hiss when let go after a firm stop.
  if (state_.braking >= 0.5f && s.braking < 0.5f && brakeHeld_ >= 0.8f) startClip(airBrake_, airPos_);
  if (s.reversing && !state_.reversing) startClip(beep_, beepPos_);
  if (!s.reversing && state_.reversing) beepPos_ = SIZE_MAX;  // the alarm stops with the reversing
  state_ = s;
  engine_.set(s.engine);
}

void VehicleVoice::render(float* out, int frames) {
  engine_.render(out, frames);
  const float kmh = std::fabs(state_.speedKmh);
  const float grounded = state_.onGround ? 1.0f : 0.0f;
  // Tyres: a road roar that grows with speed; a squeal when sliding sideways or locking the wheels.
  const float rollTarget = grounded * std::min(1.0f, kmh / 80.0f);
  const float lock = state_.braking > 0.9f && kmh > 25 ? 0.5f : 0.0f;
  // A slide of 3.5 m/s gives (3.5 - 1.5) / 4 = 0.5; below 1.5 m/s only locked wheels squeal.
  const float skidTarget = grounded * std::clamp(std::max((std::fabs(state_.slideMs) - 1.5f) / 4.0f, lock), 0.0f, 1.0f);
  const float ringTarget = state_.braking > 0.5f && kmh > 1 && kmh < 12 ? 1.0f : 0.0f;
  road_.setCutoff(180.0f + 6.0f * kmh);
  for (int i = 0; i < frames; ++i) {
    // The smoothers step on every sample, even for layers skipped below, so gains glide between
    // states without clicks.
    const float roll = roll_.next(rollTarget), skid = skid_.next(skidTarget), ring = ring_.next(ringTarget);
    const float n = noise_.next();
    float v = 0.5f * roll * road_.process(n) * 3.0f;
    if (skid > 1e-3f) {
      lfo_ = wrap(lfo_ + 7.0f * kDt);
      phase_ = wrap(phase_ + (1700.0f + 120.0f * std::sin(kTwoPi * lfo_)) * kDt);
      v += skid * (0.5f * squeal_.process(n) + 0.12f * std::sin(kTwoPi * phase_));
    }
    if (ring > 1e-3f) v += 0.05f * ring * brakeRing_.process(n) * 6.0f;
    // SIZE_MAX also fails this test, so an idle clip and a finished one need no separate check.
    if (airPos_ < airBrake_->size()) v += 0.8f * (*airBrake_)[airPos_++];
    if (beepPos_ != SIZE_MAX) {
      v += 0.6f * (*beep_)[beepPos_];
      beepPos_ = (beepPos_ + 1) % beep_->size();
    }
    out[i] += v;
  }
  brakeHeld_ = state_.braking >= 0.5f ? brakeHeld_ + static_cast<float>(frames) * kDt : 0.0f;
}

}  // namespace wh::frontend::audio
