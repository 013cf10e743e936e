#pragma once
// Everything one vehicle sounds like on its own: engine, tyres on the road, skids, brake squeal and the air
// let out of the brakes, and the reversing alarm.
#include <cstdint>

#include "frontend/audio/Effects.h"
#include "frontend/audio/EngineVoice.h"

namespace wh::frontend::audio {

/// What a vehicle is doing now, as its car controller reports it.
struct VehicleState {
  EngineState engine;
  float speedKmh = 0;  ///< over the ground
  float slideMs = 0;   ///< sideways speed, metres per second (a skid)
  float braking = 0;   ///< 0..1
  bool reversing = false;
  bool onGround = true;
};

/// One vehicle's sounds, mixed to mono.
class VehicleVoice {
 public:
  explicit VehicleVoice(uint32_t seed = 1);

  /// The state to sound like from now on.
  void set(const VehicleState& s);
  /// Writes `frames` mono samples.
  void render(float* out, int frames);

  /// The engine part (tests read its pitch).
  const EngineVoice& engine() const { return engine_; }

 private:
  void startClip(const PcmRef& pcm, size_t& position);

  VehicleState state_;
  EngineVoice engine_;
  Noise noise_;
  LowPass road_;
  BandPass squeal_, brakeRing_;
  Smoother roll_{0.1f}, skid_{0.05f}, ring_{0.08f};
  PcmRef airBrake_, beep_;
  size_t airPos_ = SIZE_MAX, beepPos_ = SIZE_MAX;  // playing positions; SIZE_MAX: not playing
  float brakeHeld_ = 0;                            // seconds the brake has been held firmly
  float phase_ = 0, lfo_ = 0;                      // the squeal's tone and its wobble, in cycles
};

}  // namespace wh::frontend::audio
