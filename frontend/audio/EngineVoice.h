#pragma once
// The engine's voice, synthesised from its speed and throttle: firing pulses at the engine's firing rate with
// a rougher half-order beat, combustion noise, and a tone that opens up under load.
#include <cstdint>

#include "frontend/audio/Dsp.h"

namespace wh::frontend::audio {

/// What the engine is doing now.
struct EngineState {
  float rpm = 0;       ///< 0: the engine is off
  float throttle = 0;  ///< 0..1, how hard the engine pulls
  int gear = 0;        ///< a change between forward gears dips the sound as the clutch opens
};

/// A running engine's sound. Changes of state glide over a few hundredths of a second.
class EngineVoice {
 public:
  explicit EngineVoice(int cylinders = 6, uint32_t seed = 1);

  /// The state to sound like from now on.
  void set(const EngineState& s);
  /// Writes `frames` mono samples.
  void render(float* out, int frames);

  /// Firing pulses per second of an engine at `rpm` (a four-stroke fires each cylinder every other turn).
  static float firingHz(float rpm, int cylinders) { return rpm / 60.0f * static_cast<float>(cylinders) / 2.0f; }
  /// The firing rate the voice sounds at now.
  float currentHz() const { return firingHz(rpm_.value(), cylinders_); }

 private:
  int cylinders_;
  Noise noise_;
  EngineState target_;
  Smoother rpm_{0.08f}, throttle_{0.06f}, level_{0.05f};
  LowPass tone_, combustion_;
  HighPass dc_;
  float phase_ = 0;      // cycles of the firing rate
  float halfPhase_ = 0;  // cycles of half the firing rate (one turn of the crank per cylinder pair)
  float shiftDip_ = 0;   // seconds left of the clutch dip of a gear change
  float starter_ = 0;    // seconds left of the starter motor
};

}  // namespace wh::frontend::audio
