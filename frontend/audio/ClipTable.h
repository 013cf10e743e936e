#pragma once
// Which of our synthesised sounds stands for each clip the game's templates name.
#include <cstdint>
#include <span>
#include <string_view>

#include "frontend/audio/Effects.h"

namespace wh::frontend::audio {

/// The tunes of the game's music (note data under assets/music/).
enum class Tune : uint8_t { Menu, Level, Win, Count };

/// Name of a tune's file under assets/music/, without ".tune".
std::string_view tuneName(Tune t);

/// What a clip is heard as.
struct ClipSound {
  enum class Kind : uint8_t { Silent, Effect, Music } kind = Kind::Silent;
  Effect effect = Effect::Click;
  Tune tune = Tune::Menu;
  uint32_t variant = 0;  ///< from the clip name's trailing number (radio_chatter_3, thunder_2)
};

/// A clip name the templates use, and its sound.
struct ClipEntry {
  std::string_view name;
  ClipSound sound;
};

/// The clips of the game's templates by exact name.
std::span<const ClipEntry> clipTable();

/// The sound for a clip name: the exact table first, then names that only differ by a trailing number
/// (instructions_level_7), then a few words a new clip's name is likely to carry ("horn", "door", "lion").
/// Silent when nothing fits.
ClipSound soundForClip(std::string_view name);

}  // namespace wh::frontend::audio
