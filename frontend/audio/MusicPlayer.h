#pragma once
// The game's music: our tunes (note data) played through FluidSynth with a General-MIDI sound font.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "frontend/audio/ClipTable.h"
#include "frontend/audio/Mixer.h"
#include "frontend/audio/Score.h"

namespace wh::frontend::audio {

/// Where Debian's small General-MIDI sound font is installed.
inline constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Plays one tune at a time as a music stream. Load it before the mixer uses it; play and stop from the
/// thread that renders (under the same lock as the mixer).
class MusicPlayer : public MusicStream {
 public:
  MusicPlayer();
  ~MusicPlayer() override;
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  /// Loads the sound font and the tunes from `tuneDir` (menu.tune, level.tune, win.tune). False, with the
  /// reason in `why`, when the font cannot be used; a tune that cannot be read is reported in `why` and stays
  /// silent while the others play.
  bool load(const std::filesystem::path& soundFont, const std::filesystem::path& tuneDir, std::string& why);
  /// The font is loaded.
  bool ready() const { return fluid_ != nullptr; }

  /// Starts `tune` from its beginning (looping back to it at the end when `loop`).
  void play(Tune tune, bool loop);
  /// Lets the notes ring out and plays nothing more.
  void stop();
  /// The tune playing, if any.
  std::optional<Tune> current() const { return current_; }

  bool render(float* stereo, int frames) override;

 private:
  void silenceAll();

  struct Fluid;  // the FluidSynth settings and synthesiser
  std::unique_ptr<Fluid> fluid_;
  std::array<std::optional<Score>, static_cast<size_t>(Tune::Count)> scores_;
  std::optional<Tune> current_;
  bool loop_ = false;
  size_t next_ = 0;    // next event of the current score
  double time_ = 0;    // seconds into the current score
  double quiet_ = 0;   // seconds since the last note stopped; past a few the synth is not run at all
};

}  // namespace wh::frontend::audio
