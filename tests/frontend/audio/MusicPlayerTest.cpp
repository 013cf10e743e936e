/*
 * Pulls stereo blocks out of a MusicPlayer, as an audio device would, and checks when there is
 * music, silence or a reported failure. The font is loaded either by load, which gives its result
 * at once, or by startLoading, after which the test polls ready or loadFailure while a tune may
 * already have been asked for. Tests that need a real sound font are skipped where none is
 * installed.
 */
#include "frontend/audio/MusicPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "tests/support/AudioAnalysis.h"

using namespace wh::frontend::audio;

namespace {

const std::filesystem::path kTunes = std::filesystem::path(WILDHAUL_ASSETS_DIR) / "music";

std::vector<float> listen(MusicPlayer& p, double seconds) {
  // Starts at zero, so blocks the player leaves unwritten count as silence; the result of render
  // is not looked at.
  std::vector<float> stereo(static_cast<size_t>(2 * seconds * kSampleRate), 0.0f), mono;
  const int frames = static_cast<int>(stereo.size() / 2);
  for (int i = 0; i < frames; i += 1024) p.render(stereo.data() + 2 * i, std::min(1024, frames - i));
  for (size_t i = 0; i < stereo.size(); i += 2) mono.push_back(0.5f * (stereo[i] + stereo[i + 1]));
  return mono;
}

TEST(MusicPlayerTest, PlaysOurTunesThroughTheSoundFontAndStops) {
  if (!std::filesystem::exists(kDefaultSoundFont)) GTEST_SKIP() << "no General-MIDI sound font installed";
  MusicPlayer p;
  std::string why;
  ASSERT_TRUE(p.load(kDefaultSoundFont, kTunes, why)) << why;
  EXPECT_EQ(why, "") << "every tune reads";
  // The range must fit in the half second rendered, so 22050 samples need a rate of at least
  // 44100.
  EXPECT_LT(wh::test::rms(listen(p, 0.5), 0, 22050), 1e-4) << "silent before a tune starts";
  for (Tune t : {Tune::Menu, Tune::Level, Tune::Win}) {
    p.play(t, true);
    const auto s = listen(p, 2.0);
    EXPECT_GT(wh::test::rms(s, 0, s.size()), 0.02) << tuneName(t);
  }
  p.play(Tune::Win, false);
  // The samples are thrown away: rendering is what moves the tune on to its end.
  listen(p, 4.0);  // the fanfare is shorter than this
  EXPECT_FALSE(p.current()) << "a tune that does not loop ends";
  p.play(Tune::Menu, true);
  listen(p, 1.0);
  p.stop();
  const auto after = listen(p, 6.0);
  // Measures only the end of the 6 seconds, because released notes are still fading at the start.
  EXPECT_LT(wh::test::rms(after, after.size() - 22050, after.size()), 1e-4) << "the notes ring out, then silence";
}

TEST(MusicPlayerTest, WithoutTheSoundFontThereIsNoMusicAndAReason) {
  MusicPlayer p;
  std::string why;
  EXPECT_FALSE(p.load("/nonexistent/font.sf2", kTunes, why));
  EXPECT_NE(why.find("/nonexistent/font.sf2"), std::string::npos) << why;
  EXPECT_FALSE(p.ready());
  p.play(Tune::Menu, true);
  // 64 floats hold the 32 stereo frames asked for below.
  float buf[64] = {};
  EXPECT_FALSE(p.render(buf, 32));
}

TEST(MusicPlayerTest, AFontLoadingInTheBackgroundPlaysTheTuneAskedForMeanwhileFromItsBeginning) {
  if (!std::filesystem::exists(kDefaultSoundFont)) GTEST_SKIP() << "no General-MIDI sound font installed";
  MusicPlayer p;
  std::string why;
  ASSERT_TRUE(p.startLoading(kDefaultSoundFont, kTunes, why)) << why;
  p.play(Tune::Menu, true);  // at once, as the menu asks for its music on its first frame
  // The request is remembered and reported as current even if the font is not in yet.
  EXPECT_EQ(p.current(), Tune::Menu);
  // Waits up to 2000 times 5 ms, about 10 seconds, and then lets the check below fail instead of
  // hanging.
  for (int i = 0; i < 2000 && !p.ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(p.ready());
  EXPECT_FALSE(p.loadFailure());
  const auto s = listen(p, 2.0);
  EXPECT_GT(wh::test::rms(s, 0, s.size()), 0.02) << "the menu tune plays once the font is in";
}

TEST(MusicPlayerTest, AFontThatCannotBeReadIsReportedOnceAndStaysSilent) {
  const auto bad = std::filesystem::temp_directory_path() / "wildhaul-not-a-font.sf2";
  { std::ofstream(bad) << "this is not a sound font"; }
  // The same bad file goes through both ways of loading: load fails at once with a reason, while
  // startLoading succeeds and the failure comes later.
  for (bool background : {false, true}) {
    SCOPED_TRACE(background);
    MusicPlayer p;
    std::string why;
    if (!background) {
      EXPECT_FALSE(p.load(bad, kTunes, why));
      EXPECT_NE(why.find("cannot be read"), std::string::npos) << why;
      continue;
    }
    ASSERT_TRUE(p.startLoading(bad, kTunes, why)) << why;
    p.play(Tune::Menu, true);
    std::optional<std::string> failure;
    for (int i = 0; i < 2000 && !failure; ++i) {
      // Fetching the message also clears it, so it is kept here and the loop ends at the first
      // one; a second call must come back empty.
      failure = p.loadFailure();
      if (!failure) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(bad.string()), std::string::npos) << *failure;
    EXPECT_FALSE(p.loadFailure()) << "said once";
    EXPECT_FALSE(p.current()) << "nothing will play the tune";
    float buf[64] = {};
    EXPECT_FALSE(p.render(buf, 32));
  }
  std::filesystem::remove(bad);
}

}  // namespace
