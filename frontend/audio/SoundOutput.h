#pragma once
// The windowed program's sound: an SDL audio device fed by our mixer, with music from FluidSynth.
#include <memory>
#include <string>

namespace wh {
class Engine;
}

namespace wh::frontend::audio {

/// Opens the device, mirrors the scene's sounds each frame and reports the mixer's cost when closed.
/// The sound font comes from $WILDHAUL_SOUNDFONT, else Debian's TimGM6mb; without one the game plays on
/// without music and says so once in the log.
class SoundOutput {
 public:
  SoundOutput();
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  /// Opens the default audio device; false when there is none (the game then runs silent).
  bool open(Engine& engine);
  /// Hands this frame's changes of the scene's sounds to the mixer.
  void update(Engine& engine);
  /// Closes the device and logs the mixer's CPU time per second of sound.
  void close();
  /// Holds the device (silence, and nothing mixed) or lets it play on; a watched replay's pause holds it.
  void setHeld(bool held);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace wh::frontend::audio
