#pragma once
// Our mixer: clip voices, vehicle voices and one music stream summed into interleaved stereo floats.
// It owns no device and no thread: the caller serialises access (the SDL glue holds the device lock).
#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/audio/Effects.h"
#include "frontend/audio/Spatial.h"
#include "frontend/audio/VehicleVoice.h"

namespace wh::frontend::audio {

/// Something that renders music as interleaved stereo (the FluidSynth player; tests use stand-ins).
class MusicStream {
 public:
  virtual ~MusicStream() = default;
  /// Writes `frames` stereo frames (left, right, ...). Returns false when it has nothing to play, with the
  /// buffer left silent.
  virtual bool render(float* stereo, int frames) = 0;
};

/// Mixes everything that sounds.
class Mixer {
 public:
  /// Chosen by the caller: the same id names the same voice until it is stopped.
  using Id = uint64_t;

  Mixer();
  ~Mixer();

  /// Starts (or restarts) voice `id` with `pcm`, `offsetSeconds` into it.
  void play(Id id, PcmRef pcm, bool loop, double offsetSeconds, Placement where);
  /// Moves voice `id` to a new loudness and balance (glides over one block).
  void place(Id id, Placement where);
  /// Stops voice `id` with a short fade; `release` seconds.
  void stop(Id id, float release = 0.03f);
  /// Voice `id` is sounding.
  bool playing(Id id) const;
  /// Plays `pcm` once over everything else.
  void oneShot(PcmRef pcm, Placement where);

  /// Sets the state and place of vehicle `id`, creating its voice the first time.
  void setVehicle(Id id, const VehicleState& state, Placement where);
  /// Removes vehicle `id`'s voice.
  void removeVehicle(Id id);
  /// Ids of the vehicles that have voices.
  std::vector<Id> vehicles() const;

  /// The music stream (not owned; null for none) and its loudness.
  void setMusic(MusicStream* music) { music_ = music; }
  void setMusicGain(float gain) { musicTarget_ = gain; }
  /// Loudness of everything (the listener's volume).
  void setMaster(float gain) { masterTarget_ = gain; }

  /// Writes `frames` interleaved stereo frames.
  void render(float* stereo, int frames);

  /// Clip voices sounding now (one-shots included).
  int voiceCount() const { return static_cast<int>(voices_.size()); }
  /// How far the vehicles' sound is turned down now to stay under its ceiling (1: not at all).
  float bedGain() const { return bedGain_; }
  /// How far the music is turned down now under a running engine (1: not at all).
  float musicDuck() const { return duck_; }

  static constexpr float kBedCeiling = 0.09f;       ///< RMS the vehicles' sound is held to
  static constexpr float kBedAudible = 0.004f;      ///< RMS above which an engine counts as heard
  static constexpr float kMusicUnderEngine = 0.8f;  ///< music's share of its setting under a running engine

 private:
  struct Voice;
  struct Vehicle;
  Voice* find(Id id);
  const Voice* find(Id id) const;
  void mixVoice(Voice& v, float* stereo, int frames);

  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<std::unique_ptr<Vehicle>> vehicles_;
  MusicStream* music_ = nullptr;
  static constexpr float kBedRelease = 0.05f;  ///< share of the way back up per block (~0.5 s at 1024 frames)
  static constexpr float kDuckGlide = 0.1f;    ///< share of the way to the duck's target per block
  float musicGain_ = 0, musicTarget_ = 0, master_ = 1, masterTarget_ = 1;
  float bedGain_ = 1, duck_ = 1;
  std::vector<float> mono_, musicBuffer_, bed_;
};

}  // namespace wh::frontend::audio
