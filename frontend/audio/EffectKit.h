#pragma once
// Shared helpers of the effect renderers: buffers by length, and the few voices several effects use.
#include <algorithm>
#include <cmath>

#include "frontend/audio/Dsp.h"
#include "frontend/audio/Effects.h"

namespace wh::frontend::audio::kit {

/// A silent buffer of `seconds`.
inline Pcm silence(double seconds) { return Pcm(static_cast<size_t>(std::max(0.0, seconds) * kSampleRate), 0.0f); }

/// Seconds at sample `i`.
inline float at(size_t i) { return static_cast<float>(i) / static_cast<float>(kSampleRate); }

/// A band-limited sawtooth built from `harmonics` partials (no aliasing below a few kilohertz).
class Saw {
 public:
  explicit Saw(int harmonics = 10) : harmonics_(harmonics) {}
  float next(float hz) {
    phase_ = wrap(phase_ + hz / static_cast<float>(kSampleRate));
    float s = 0;
    const int n = std::min(harmonics_, static_cast<int>(0.45f * kSampleRate / std::max(hz, 1.0f)));
    for (int k = 1; k <= n; ++k) s += std::sin(kTwoPi * static_cast<float>(k) * phase_) / static_cast<float>(k);
    return 0.6f * s;
  }

 private:
  int harmonics_;
  float phase_ = 0;
};

/// A sine oscillator that follows a changing frequency without jumps.
class Sine {
 public:
  float next(float hz) {
    phase_ = wrap(phase_ + hz / static_cast<float>(kSampleRate));
    return std::sin(kTwoPi * phase_);
  }

 private:
  float phase_ = 0;
};

/// A struck bell: a fundamental and two inharmonic partials that die away sooner.
inline float bell(float t, float hz, float tau) {
  if (t < 0) return 0;
  const float attack = std::min(1.0f, t / 0.004f);
  return attack *
         (std::sin(kTwoPi * hz * t) * decay(t, tau) + 0.35f * std::sin(kTwoPi * 2.76f * hz * t) * decay(t, tau * 0.4f) +
          0.15f * std::sin(kTwoPi * 5.40f * hz * t) * decay(t, tau * 0.2f));
}

/// Scales a buffer so its loudest sample is `peak`.
inline void normalize(Pcm& p, float peak) {
  float top = 0;
  for (float s : p) top = std::max(top, std::fabs(s));
  if (top <= 0) return;
  for (float& s : p) s *= peak / top;
}

/// Adds `src` into `dst` from sample `offset` on (clipped at dst's end).
inline void addAt(Pcm& dst, const Pcm& src, size_t offset, float gain = 1) {
  for (size_t i = 0; i < src.size() && offset + i < dst.size(); ++i) dst[offset + i] += gain * src[i];
}

/// A short mechanical click: a noise spark and a ping at `hz`.
inline Pcm click(float hz, float seconds, uint32_t seed, float ring = 0.012f) {
  Pcm p = silence(seconds);
  Noise n(seed);
  HighPass hp;
  hp.setCutoff(1500);
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    p[i] = 0.6f * hp.process(n.next()) * decay(t, 0.0025f) + 0.5f * std::sin(kTwoPi * hz * t) * decay(t, ring);
  }
  return p;
}

/// A low impact: a falling sine thump with a burst of dull noise.
inline Pcm thud(float hz, float seconds, uint32_t seed) {
  Pcm p = silence(seconds);
  Noise n(seed);
  LowPass lp;
  lp.setCutoff(400);
  Sine s;
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    p[i] = 0.8f * s.next(hz * (1.0f + 0.6f * decay(t, 0.02f))) * decay(t, 0.09f) +
           1.5f * lp.process(n.next()) * decay(t, 0.04f);
  }
  return p;
}

}  // namespace wh::frontend::audio::kit
