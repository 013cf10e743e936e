#pragma once
// Turns what the scene's audio sources and vehicles do into mixer work, once a frame on the game thread.
// Rendering new effects happens here, outside the audio lock; `apply` then hands the results over quickly.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "frontend/audio/ClipTable.h"
#include "frontend/audio/Mixer.h"

namespace wh {
class Engine;
}

namespace wh::frontend::audio {

class MusicPlayer;

/// One change for the mixer or the music.
struct SoundCommand {
  struct Play {
    Mixer::Id id;
    PcmRef pcm;
    bool loop;
    double offset;
    Placement where;
  };
  struct Place {
    Mixer::Id id;
    Placement where;
  };
  struct Stop {
    Mixer::Id id;
    float release;
  };
  struct OneShot {
    PcmRef pcm;
    Placement where;
  };
  struct Vehicle {
    Mixer::Id id;
    VehicleState state;
    Placement where;
  };
  struct RemoveVehicle {
    Mixer::Id id;
  };
  struct Music {
    std::optional<Tune> tune;  ///< nothing: stop the music
    bool loop;
  };
  struct Gains {
    float master, music;
  };
  std::variant<Play, Place, Stop, OneShot, Vehicle, RemoveVehicle, Music, Gains> what;
};

/// Mirrors the scene's sounds.
class SceneSound {
 public:
  /// `log` hears each clip name that has no sound, once.
  explicit SceneSound(std::function<void(const std::string&)> log = {});

  /// Looks at the scene and returns what must change. The first call only notes the one-shots already played.
  std::vector<SoundCommand> update(Engine& engine);
  /// Carries out commands (call with the mixer's lock held). `music` may be null (no sound font).
  static void apply(const std::vector<SoundCommand>& commands, Mixer& mixer, MusicPlayer* music);

  /// The samples for an effect at a clip length (rendered once, then shared).
  PcmRef pcmFor(const ClipSound& sound, double seconds);
  /// Vehicles heard at once at most (the nearest).
  static constexpr size_t kMaxVehicles = 4;

 private:
  struct Track {
    int plays = 0;
    int oneShots = 0;
    const void* clip = nullptr;
    bool voiced = false;
    bool loop = false;
    bool seen = false;
  };
  const ClipSound& soundOf(const std::string& clipName);

  std::function<void(const std::string&)> log_;
  std::map<uint64_t, Track> tracks_;
  std::unordered_map<std::string, ClipSound> sounds_;
  std::map<std::tuple<int, int, uint32_t>, PcmRef> pcm_;  // by effect, clip length in ms, variant
  std::set<uint64_t> vehicles_;
  uint64_t musicKey_ = 0;  // which source, play count and clip the music last started for
  bool musicOn_ = false;
  bool primed_ = false;
};

}  // namespace wh::frontend::audio
