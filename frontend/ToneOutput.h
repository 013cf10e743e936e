#pragma once
// Sound for the windowed program. Clips are names and lengths only, so each sound that starts is heard as a
// short tone whose pitch follows the clip's name.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace wh {
class Engine;
}

namespace wh::frontend {

/// Plays a tone whenever an audio source starts a clip (Play or PlayOneShot), at the source's volume times the
/// listener volume; muted sources stay silent.
class ToneOutput {
 public:
  ToneOutput();
  ~ToneOutput();
  ToneOutput(const ToneOutput&) = delete;
  ToneOutput& operator=(const ToneOutput&) = delete;

  /// Opens the default audio device; false when there is none (the game then runs silent).
  bool open();
  /// Starts tones for the sources that began playing since the last call.
  void update(Engine& engine);
  void close();
  /// How many tones have been started so far, device or not (tests read it).
  int startedCount() const { return started_; }

 private:
  struct Device;
  struct Seen {
    int plays = 0;
    int oneShots = 0;
  };
  std::unique_ptr<Device> device_;
  std::map<std::pair<uint32_t, uint32_t>, Seen> seen_;  // by component handle
  bool primed_ = false;                                 // the first look only records what already played
  int started_ = 0;
};

}  // namespace wh::frontend
