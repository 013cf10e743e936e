/*
 * Plays the game's tunes through a General MIDI sound font and measures how loud they come out.
 * The player must load the font and tunes before it can sound; play then picks a tune, and the
 * tests move time on by rendering. The second test covers a font that cannot be found.
 */
#include "frontend/audio/MusicPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/AudioAnalysis.h"

using namespace wh::frontend::audio;

namespace {

const std::filesystem::path kTunes = std::filesystem::path(WILDHAUL_ASSETS_DIR) / "music";

std::vector<float> listen(MusicPlayer& p, double seconds) {
  // Starts at zero, so anything the player leaves unwritten counts as silence.
  std::vector<float> stereo(static_cast<size_t>(2 * seconds * kSampleRate), 0.0f), mono;
  const int frames = static_cast<int>(stereo.size() / 2);
  for (int i = 0; i < frames; i += 1024) p.render(stereo.data() + 2 * i, std::min(1024, frames - i));
  for (size_t i = 0; i < stereo.size(); i += 2) mono.push_back(0.5f * (stereo[i] + stereo[i + 1]));
  return mono;
}

TEST(MusicPlayerTest, PlaysOurTunesThroughTheSoundFontAndStops) {
  // A machine without the font skips the test instead of failing it.
  if (!std::filesystem::exists(kDefaultSoundFont)) GTEST_SKIP() << "no General-MIDI sound font installed";
  MusicPlayer p;
  std::string why;
  ASSERT_TRUE(p.load(kDefaultSoundFont, kTunes, why)) << why;
  // The reason is checked although load succeeded, so a tune that does not read is noticed too.
  EXPECT_EQ(why, "") << "every tune reads";
  EXPECT_LT(wh::test::rms(listen(p, 0.5), 0, 22050), 1e-4) << "silent before a tune starts";
  for (Tune t : {Tune::Menu, Tune::Level, Tune::Win}) {
    p.play(t, true);
    const auto s = listen(p, 2.0);
    EXPECT_GT(wh::test::rms(s, 0, s.size()), 0.02) << tuneName(t);
  }
  p.play(Tune::Win, false);
  listen(p, 4.0);  // the fanfare is shorter than this
  EXPECT_FALSE(p.current()) << "a tune that does not loop ends";
  p.play(Tune::Menu, true);
  listen(p, 1.0);
  p.stop();
  const auto after = listen(p, 6.0);
  // Only the last 22050 frames must be silent; the time before them is left for the notes to fade.
  EXPECT_LT(wh::test::rms(after, after.size() - 22050, after.size()), 1e-4) << "the notes ring out, then silence";
}

TEST(MusicPlayerTest, WithoutTheSoundFontThereIsNoMusicAndAReason) {
  MusicPlayer p;
  std::string why;
  EXPECT_FALSE(p.load("/nonexistent/font.sf2", kTunes, why));
  EXPECT_NE(why.find("/nonexistent/font.sf2"), std::string::npos) << why;
  EXPECT_FALSE(p.ready());
  // Playing without a font must do no harm: render just answers false.
  p.play(Tune::Menu, true);
  float buf[64] = {};
  EXPECT_FALSE(p.render(buf, 32));
}

}  // namespace
