/*
 * Advances sounds on the scaled game clock: Play rewinds the position and Update moves it, while
 * one-shots are only counted and kept in a short queue.
 */
#include "engine/Audio.h"

#include "engine/Engine.h"

namespace wh {

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  position_ = 0;
  ++plays_;
}

void AudioSource::PlayOneShot(const ClipRef& c) {
  if (!c) return;
  ++oneShots_;
  // A listener that looks once a frame needs only the few that can start within one frame.
  recentOneShots_.push_back(c);
  if (static_cast<int>(recentOneShots_.size()) > kKeptOneShots) recentOneShots_.pop_front();
}

ClipRef AudioSource::oneShotClip(int n) const {
  const int fromNewest = oneShots_ - n;
  const int kept = static_cast<int>(recentOneShots_.size());
  // With 10 one-shots played and 8 kept, n = 3 is 7 from the newest and reads index 0, while n = 2
  // has dropped out and gives null.
  if (n < 1 || fromNewest < 0 || fromNewest >= kept) return nullptr;
  return recentOneShots_[static_cast<size_t>(kept - 1 - fromNewest)];
}

void AudioSource::Update() {
  if (!playing_ || !clip) return;
  position_ += engine().time().deltaTime * pitch;
  if (position_ >= clip->length) {
    if (loop && clip->length > 0)
      position_ -= clip->length * static_cast<int>(position_ / clip->length);
    else
      playing_ = false;
  }
}

}  // namespace wh
