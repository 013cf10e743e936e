#pragma once
// Audio as models: clips with a length, sources that play them. The frontend turns them into sound.
#include <deque>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace wh {

/// A sound asset: a name and its length in seconds.
struct AudioClip {
  std::string name;
  double length = 0;
};
using ClipRef = std::shared_ptr<const AudioClip>;

/// Makes a clip asset.
inline ClipRef makeClip(std::string name, double length) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

/// Plays one clip at a time; a non-looping clip stops by itself once its length has passed (scaled time).
class AudioSource : public Component {
 public:
  ClipRef clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  float volume = 1;
  float pitch = 1;
  /// Distance within which the sound is heard at full volume (positional sounds).
  float minDistance = 1;
  /// 0 plays flat (2D), 1 fully positional (3D).
  float spatialBlend = 0;

  void Awake() override {
    if (playOnAwake && clip) Play();
  }
  void Update() override;
  /// Starts the clip from the beginning.
  void Play();
  void Stop() { playing_ = false; }
  void Pause() { playing_ = false; }
  /// Plays a clip once over whatever is playing (counted, not mixed, in headless runs).
  void PlayOneShot(const ClipRef& c);
  bool isPlaying() const { return playing_; }
  /// Seconds into the clip.
  double playTime() const { return position_; }
  /// How many times Play / PlayOneShot have started something (tests read it).
  int playCount() const { return plays_; }
  int oneShotCount() const { return oneShots_; }
  /// The clip of one-shot number `n` (1 is the first), while it is among the last few kept; else null.
  ClipRef oneShotClip(int n) const;

 private:
  bool playing_ = false;
  double position_ = 0;
  int plays_ = 0;
  int oneShots_ = 0;
  std::deque<ClipRef> recentOneShots_;  // the last kKeptOneShots, newest at the back
  static constexpr int kKeptOneShots = 8;
};

}  // namespace wh
