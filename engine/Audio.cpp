#include "engine/Audio.h"

#include "engine/Engine.h"

namespace wh {

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  position_ = 0;
  ++plays_;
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
