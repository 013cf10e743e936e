#pragma once
// The game's sound effects, each synthesised from a few lines of code into a mono buffer at kSampleRate.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace wh::frontend::audio {

/// Mono samples at kSampleRate, -1 to 1.
using Pcm = std::vector<float>;
using PcmRef = std::shared_ptr<const Pcm>;

/// Every effect the mixer can play.
enum class Effect : uint8_t {
  Click,            ///< UI button
  Switch,           ///< dashboard switch (lights)
  IndicatorTick,    ///< relay tick and tock, one cycle of the blinker
  HornLow,          ///< two-tone air horn, low pair
  HornHigh,         ///< two-tone air horn, high pair
  HornDouble,       ///< two short blasts of the high pair
  AirBrake,         ///< air released from the brakes
  ReverseBeep,      ///< one beep of the reversing alarm and its pause
  Wiper,            ///< one swish back and forth
  RadioChatter,     ///< squelch, a burst of muffled speech, squelch
  CheckpointChime,  ///< three rising bell notes
  ParkChime,        ///< four-note arrival chime
  Announcement,     ///< two-tone "ding dong" before spoken instructions
  Thunder,          ///< crack and rolling rumble
  Roar,             ///< big cat
  Growl,            ///< bear
  Bray,             ///< zebra, donkey, horse
  Grunt,            ///< hippo, rhino, buffalo
  Trumpet,          ///< elephant
  Chirp,            ///< bird
  Howl,             ///< wolf, dog
  DoorOpen,         ///< cab door: latch and swing
  DoorClose,        ///< cab door: thud
  BusDoor,          ///< pneumatic bus door
  GateOpen,         ///< metal gate: creak and clank
  GateClose,        ///< metal gate: clang
  SensorBeep,       ///< one short pip of the parking sensor (the clip's length leaves the gap to the next)
  Count
};

/// A stable name for logs and tests ("horn_high").
std::string_view effectName(Effect e);

/// The two frequencies (hertz) a horn effect sounds together; {0, 0} for the other effects.
struct HornPair {
  float low = 0, high = 0;
};
HornPair hornPair(Effect e);

/// Renders an effect. `seconds` is the length of the clip it stands for (0: the effect's own length); sounds
/// that hold (horns) last that long, short ones keep their own length. `variant` picks among versions
/// (thunder_1, thunder_2, ...), the same variant always giving the same samples.
Pcm renderEffect(Effect e, double seconds = 0, uint32_t variant = 0);

// Renderers by family, used by renderEffect.
Pcm renderVehicleEffect(Effect e, double seconds, uint32_t variant);
Pcm renderChimeEffect(Effect e, double seconds, uint32_t variant);
Pcm renderWorldEffect(Effect e, double seconds, uint32_t variant);

}  // namespace wh::frontend::audio
