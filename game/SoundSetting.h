#pragma once
// Sound and music as the player sets them: each one volume (the settings slider) and one switch. What is heard is
// the volume while the switch is on and silence while it is off, in the menus and in the levels alike; switching
// on brings the slider's volume back. Stored under "Sound"/"Music" (the switch) and "SoundVolume"/"MusicVolume"
// (the volume), see game/PrefKeys.h.
#include "game/PrefKeys.h"

namespace wh {

class SoundSetting {
 public:
  constexpr SoundSetting(const prefs::IntKey& onOff, const prefs::FloatKey& volume) : onOff_(onOff), volume_(volume) {}

  /// The switch is on.
  bool on() const;
  /// The slider's volume, 0 to 1, whether the switch is on or off.
  float volume() const;
  /// What is heard: volume() while on, 0 while off.
  float heard() const;
  /// The stored switch as the design's integer: 0 on, 1 off.
  int status() const { return on() ? 0 : 1; }
  /// Switches on or off; the volume is kept.
  void setOn(bool on) const;
  /// Sets the slider's volume (clamped to 0..1); the switch is kept.
  void setVolume(float v) const;
  /// Flips the switch; returns the new status (0 on, 1 off).
  int toggle() const;

 private:
  const prefs::IntKey& onOff_;
  const prefs::FloatKey& volume_;
};

/// Sound effects: the listener's volume.
inline constexpr SoundSetting kSound{prefs::Sound, prefs::SoundVolume};
/// Music: the menus' and the levels' music sources.
inline constexpr SoundSetting kMusic{prefs::Music, prefs::MusicVolume};

}  // namespace wh
