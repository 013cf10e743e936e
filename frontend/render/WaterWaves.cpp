#include "frontend/render/WaterWaves.h"

#include <cmath>

namespace wh::frontend {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kGravity = 9.81f;
constexpr float kCalm = 0.55f;  // a lake's waves run slower than the open sea's

Vec2 heading(float degrees) {
  const float a = glm::radians(degrees);
  return {std::sin(a), std::cos(a)};
}

}  // namespace

// Directions spread over a quarter turn and lengths that share no common multiple, so no grid of crests shows.
const WaveSet& swellWaves() {
  static const WaveSet waves{{{heading(20), 13.0f, 0.016f, 0.07f},
                              {heading(65), 8.3f, 0.011f, 0.06f},
                              {heading(-25), 17.9f, 0.014f, 0.05f},
                              {heading(110), 10.7f, 0.009f, 0.05f}}};
  return waves;
}

const WaveSet& rippleWaves() {
  static const WaveSet waves{{{heading(40), 2.3f, 0, 0.09f},
                              {heading(-10), 1.45f, 0, 0.07f},
                              {heading(85), 0.95f, 0, 0.06f},
                              {heading(150), 3.1f, 0, 0.06f}}};
  return waves;
}

float waveNumber(const Wave& w) { return static_cast<float>(kTwoPi) / w.length; }

float waveFrequency(const Wave& w) { return kCalm * std::sqrt(kGravity * waveNumber(w)); }

std::array<float, kWaves> wavePhases(const WaveSet& waves, double seconds) {
  std::array<float, kWaves> out{};
  for (int i = 0; i < kWaves; ++i) {
    double p = std::fmod(static_cast<double>(waveFrequency(waves[i])) * seconds, kTwoPi);
    if (p < 0) p += kTwoPi;
    out[i] = static_cast<float>(p);
    if (out[i] >= static_cast<float>(kTwoPi)) out[i] = 0;  // rounded up to the turn itself
  }
  return out;
}

}  // namespace wh::frontend
