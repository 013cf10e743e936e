#pragma once
// The game's music: our tunes (note data) played through FluidSynth with a General-MIDI sound font.
#include <array>
#include <filesystem>
#include <future>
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
/// thread that renders (under the same lock as the mixer). The sound font can load on a thread of its own while
/// the window opens: a tune asked for meanwhile starts from its beginning when the font is in.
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
  /// As `load`, but the font is read on a thread of its own; false (and `why`) only when there is no font file.
  /// A font that then cannot be read is reported once by `loadFailure`.
  bool startLoading(const std::filesystem::path& soundFont, const std::filesystem::path& tuneDir, std::string& why);
  /// Why the font read by `startLoading` could not be used, once, after it was found out.
  std::optional<std::string> loadFailure();
  /// The font is loaded (and in use).
  bool ready();

  /// Starts `tune` from its beginning (looping back to it at the end when `loop`).
  void play(Tune tune, bool loop);
  /// Lets the notes ring out and plays nothing more.
  void stop();
  /// The tune playing, if any.
  std::optional<Tune> current() const { return current_; }

  bool render(float* stereo, int frames) override;

 private:
  void silenceAll();
  bool readTunes(const std::filesystem::path& tuneDir, std::string& why);
  void takeLoaded();
  struct Fluid;
  static std::unique_ptr<Fluid> loadFont(const std::string& soundFont);

  // Fluid: the FluidSynth settings and synthesiser
  std::unique_ptr<Fluid> fluid_;
  std::future<std::unique_ptr<Fluid>> loading_;  // the font on its way in
  std::string failure_;                          // why the font did not come in, until reported
  std::string fontPath_;
  std::array<std::optional<Score>, static_cast<size_t>(Tune::Count)> scores_;
  std::optional<Tune> current_;
  bool loop_ = false;
  size_t next_ = 0;   // next event of the current score
  double time_ = 0;   // seconds into the current score
  double quiet_ = 0;  // seconds since the last note stopped; past a few the synth is not run at all
};

}  // namespace wh::frontend::audio
