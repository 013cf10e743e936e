#pragma once
// Small building blocks of our synthesised sounds: noise, simple filters, smoothing. Everything works on plain
// floats at a given sample rate, so voices can be rendered into buffers without an audio device.
#include <cmath>
#include <cstdint>
#include <numbers>

namespace wh::frontend::audio {

/// Samples per second of everything the game synthesises and mixes.
inline constexpr int kSampleRate = 44100;
inline constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

/// White noise in [-1, 1] from a seeded xorshift: the same seed gives the same sound on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
  }
  /// Uniform in [0, 1).
  float unit() { return 0.5f * (next() + 1.0f) * 0.9999999f; }

 private:
  uint32_t state_;
};

/// One-pole low-pass filter; `setCutoff` may change every sample.
class LowPass {
 public:
  void setCutoff(float hz, int rate = kSampleRate) { a_ = 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(rate)); }
  float process(float x) { return y_ += a_ * (x - y_); }
  float value() const { return y_; }

 private:
  float a_ = 1, y_ = 0;
};

/// One-pole high-pass filter (the input minus its low-passed part).
class HighPass {
 public:
  void setCutoff(float hz, int rate = kSampleRate) { low_.setCutoff(hz, rate); }
  float process(float x) { return x - low_.process(x); }

 private:
  LowPass low_;
};

/// Two-pole resonant band-pass (state-variable filter), for formants, squeals and hiss colours.
class BandPass {
 public:
  /// `q` above about 0.7 rings; 5 to 20 sounds tonal.
  void set(float hz, float q, int rate = kSampleRate) {
    f_ = 2.0f * std::sin(std::numbers::pi_v<float> * std::fmin(hz, 0.45f * static_cast<float>(rate)) /
                         static_cast<float>(rate));
    damp_ = 1.0f / std::fmax(q, 0.5f);
  }
  float process(float x) {
    low_ += f_ * band_;
    const float high = x - low_ - damp_ * band_;
    band_ += f_ * high;
    return band_;
  }

 private:
  float f_ = 0.1f, damp_ = 1, low_ = 0, band_ = 0;
};

/// Moves a value towards its target with a time constant, so parameter jumps do not click.
class Smoother {
 public:
  explicit Smoother(float seconds = 0.05f, float start = 0) : value_(start) { setTime(seconds); }
  void setTime(float seconds, int rate = kSampleRate) {
    k_ = seconds > 0 ? 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(rate))) : 1.0f;
  }
  float next(float target) { return value_ += k_ * (target - value_); }
  void reset(float v) { value_ = v; }
  float value() const { return value_; }

 private:
  float k_ = 1, value_ = 0;
};

/// Wraps a phase measured in cycles into [0, 1).
inline float wrap(float cycles) { return cycles - std::floor(cycles); }

/// Exponential decay envelope value `t` seconds after the start, falling to 1/e after `tau` seconds.
inline float decay(float t, float tau) { return t < 0 ? 0.0f : std::exp(-t / tau); }

/// Attack then exponential decay: rises linearly over `attack`, then decays with `tau`.
inline float hit(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

/// Frequency in hertz of a MIDI note number (69 = A4 = 440 Hz).
inline float noteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

}  // namespace wh::frontend::audio
