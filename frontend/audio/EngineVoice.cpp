#include "frontend/audio/EngineVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wh::frontend::audio {

namespace {
constexpr int kHarmonics = 10;
constexpr float kShiftDip = 0.18f;  // seconds the clutch is open at a gear change
constexpr float kStarter = 0.55f;   // seconds of the starter motor before the engine catches
constexpr float kDt = 1.0f / static_cast<float>(kSampleRate);

// Partials fall off a little slower than a sawtooth's: a diesel's bark is bright.
const std::array<float, kHarmonics> kWeights = [] {
  std::array<float, kHarmonics> w{};
  for (int k = 0; k < kHarmonics; ++k) w[static_cast<size_t>(k)] = 1.0f / std::pow(static_cast<float>(k + 1), 0.9f);
  return w;
}();
}  // namespace

EngineVoice::EngineVoice(int cylinders, uint32_t seed) : cylinders_(std::max(1, cylinders)), noise_(seed) {
  dc_.setCutoff(20);
  combustion_.setCutoff(900);
}

void EngineVoice::set(const EngineState& s) {
  if (target_.rpm <= 0 && s.rpm > 0) starter_ = kStarter;
  if (s.gear != target_.gear && s.gear > 0 && target_.gear > 0) shiftDip_ = kShiftDip;
  target_ = s;
}

void EngineVoice::render(float* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const bool running = target_.rpm > 0;
    float rpmTarget = target_.rpm, throttleTarget = std::clamp(target_.throttle, 0.0f, 1.0f);
    float starter = 0;
    if (starter_ > 0) {
      // The starter turns the engine slowly and unevenly until it fires.
      starter_ -= kDt;
      starter = std::min(1.0f, starter_ / 0.1f);
      rpmTarget = 180.0f + 60.0f * std::sin(kTwoPi * 6.0f * starter_);
      throttleTarget = 0;
    }
    float dip = 1;
    if (shiftDip_ > 0) {
      shiftDip_ -= kDt;
      dip = 0.45f;
      throttleTarget = 0;
    }
    const float rpm = rpm_.next(rpmTarget);
    const float throttle = throttle_.next(throttleTarget);
    const float level =
        level_.next(running ? dip * (0.32f + 0.38f * throttle + 0.3f * std::min(1.0f, rpm / 2400.0f)) : 0.0f);
    if (level < 1e-4f && !running) {
      out[i] = 0;
      continue;
    }
    const float hz = firingHz(rpm, cylinders_);
    phase_ = wrap(phase_ + hz * kDt);
    halfPhase_ = wrap(halfPhase_ + 0.5f * hz * kDt);

    // Harmonics of the firing rate by rotation (one sine and cosine per sample, not one per partial).
    const float c = std::cos(kTwoPi * phase_), s = std::sin(kTwoPi * phase_);
    float ck = c, sk = s, tonal = 0;
    for (float w : kWeights) {
      tonal += sk * w;
      const float nc = ck * c - sk * s;
      sk = sk * c + ck * s;
      ck = nc;
    }
    const float lope = 0.08f * std::sin(kTwoPi * halfPhase_);
    // Each firing knocks: noise that flares at the start of the cycle, more of it under load.
    const float knock = std::exp(-7.0f * phase_) * (0.25f + 0.6f * throttle);
    const float rough = combustion_.process(noise_.next()) * knock * 2.0f;
    tone_.setCutoff(220.0f + 0.35f * rpm + 1400.0f * throttle);
    float v = tone_.process(0.35f * tonal + lope + rough);
    if (starter > 0) v *= 0.5f + 0.5f * std::sin(kTwoPi * halfPhase_);  // compressions heard one by one
    out[i] = level * dc_.process(v);
  }
}

}  // namespace wh::frontend::audio
