#include "game/SoundSetting.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace wh {

namespace {
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
}  // namespace

bool SoundSetting::on() const { return onOff_.get() == 0; }

float SoundSetting::volume() const {
  if (volume_.exists()) return clampVolume(volume_.get());
  // An older game kept the slider's volume under the switch's own key, as a decimal.
  const Store& store = Engine::current().store();
  if (store.kindOf(onOff_.name) == StoreKind::Float) return clampVolume(store.getFloat(onOff_.name));
  return volume_.absent;
}

float SoundSetting::heard() const { return on() ? volume() : 0.0f; }

void SoundSetting::setOn(bool on) const {
  // The volume is written too: one kept only under the old decimal switch would be lost by the switch's write.
  const float v = volume();
  onOff_.set(on ? 0 : 1);
  volume_.set(v);
}

void SoundSetting::setVolume(float v) const {
  const bool wasOn = on();
  volume_.set(clampVolume(v));
  // A switch still holding an old decimal becomes the whole number it meant.
  const StoreKind kind = Engine::current().store().kindOf(onOff_.name);
  if (kind == StoreKind::Float || kind == StoreKind::Text) onOff_.set(wasOn ? 0 : 1);
}

int SoundSetting::toggle() const {
  setOn(!on());
  return status();
}

}  // namespace wh
