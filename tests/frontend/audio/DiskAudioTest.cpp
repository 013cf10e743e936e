// What a player hears, through the real program in a window: SDL's disk audio driver writes the mixed sound to
// a file, which is measured here (no recorded reference sounds).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/audio/Effects.h"
#include "frontend/audio/EngineVoice.h"
#include "tests/support/GameWithSound.h"
#include "tests/support/Run.h"

using namespace wh::test;
using wh::frontend::audio::Effect;
using wh::frontend::audio::EngineVoice;
using wh::frontend::audio::hornPair;

namespace {

constexpr size_t kSecond = kGameRate;

class DiskAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXdotool()) GTEST_SKIP() << "xdotool is not installed";
    xvfb_.emplace();
    if (xvfb_->display.empty()) GTEST_SKIP() << "no X server (Xvfb) can be started here";
  }
  std::unique_ptr<GameWithSound> start(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    return std::make_unique<GameWithSound>(xvfb_->display, dir_.path / ("sound" + std::to_string(++runs_) + ".raw"),
                                           args, env);
  }
  // A level with its instructions but without its music, driven from the moment the engine runs.
  std::unique_ptr<GameWithSound> startLevel() {
    // The level's music is switched off (the stored integer "Music" is 1) so the engine is heard alone, and the
    // driving tutorial is done, so its panel does not cover the controls.
    EXPECT_EQ(runGame("--headless --data-dir " + dir_.str() + " --max-seconds 0.1").status, 0);
    setStoredInt(dir_.path / "settings.db", "Music", 1);
    setStoredInt(dir_.path / "settings.db", "Tutorial", 1);  // a player who has seen the driving tutorial
    writeFile(dir_.path / "start.txt", "wait 5.5\nclick ControlButtons\nwait 0.5\nclick Engine ON/OFF\nwait 600\n");
    return start({"--data-dir", dir_.str(), "--level", "1", "--vehicle", "0", "--script", dir_.str() + "/start.txt",
                  "--max-seconds", "600"});
  }
  // Waits until the engine idles: a steady tone at the idle firing rate. Returns false if it never does.
  static bool waitForIdle(GameWithSound& g) {
    const double idle = EngineVoice::firingHz(700, 6);
    int steady = 0;
    for (int tries = 0; tries < 300 && steady < 3; ++tries) {
      if (!g.listenFor(0.3)) return false;
      const auto s = g.sound();
      const size_t from = s.size() > kSecond ? s.size() - kSecond : 0;
      const double p = pitch(s, from, s.size(), kGameRate, 20, 200);
      steady = rms(s, from, s.size()) > 0.003 && std::abs(p - idle) < 0.15 * idle ? steady + 1 : 0;
    }
    return steady >= 3;
  }

  // Waits until the last second is clearly not silent (the menu is up and its music plays).
  static bool waitForSound(GameWithSound& g) {
    for (int tries = 0; tries < 200; ++tries) {
      if (!g.listenFor(0.3)) return false;
      const auto s = g.sound();
      if (s.size() > kSecond && rms(s, s.size() - kSecond, s.size()) > 0.01) return true;
    }
    return false;
  }

  TempDir dir_;
  std::optional<Xvfb> xvfb_;
  int runs_ = 0;
};

TEST_F(DiskAudioTest, TheEngineRisesInPitchWhenThePlayerAccelerates) {
  auto game = startLevel();
  ASSERT_TRUE(waitForIdle(*game)) << "the engine never idled";
  const size_t idleFrom = game->frames();
  ASSERT_TRUE(game->listenFor(1.5));
  const size_t gasAt = game->frames();
  game->xdotool("mousemove 400 200 keydown Up");  // the key goes to the window under the pointer
  ASSERT_TRUE(game->listenFor(7.0));
  const size_t gasEnd = game->frames();
  game->xdotool("keyup Up");
  ASSERT_TRUE(game->listenFor(0.5));
  EXPECT_EQ(game->stop(), 0);

  const auto s = game->sound();
  const double idle = pitch(s, idleFrom, gasAt, kGameRate, 20, 200);
  const double early = pitch(s, gasAt + kSecond, gasAt + 2 * kSecond, kGameRate, 20, 200);
  const double late = pitch(s, gasEnd - kSecond, gasEnd, kGameRate, 20, 200);
  EXPECT_NEAR(idle, EngineVoice::firingHz(700, 6), 5.0);
  EXPECT_GT(early, 1.3 * idle) << "idle " << idle << " Hz, after 1 s of gas " << early << " Hz";
  EXPECT_GT(late, 1.3 * idle) << "idle " << idle << " Hz, after 7 s of gas " << late << " Hz";
  EXPECT_GT(rms(s, gasEnd - kSecond, gasEnd), rms(s, idleFrom, gasAt)) << "louder under load";

  // The automatic changes up on the way: the pitch climbs, then drops at once, with the key still held.
  const size_t window = kSecond / 4;
  std::vector<double> track;
  for (size_t at = gasAt + kSecond / 2; at + window <= gasEnd; at += window)
    track.push_back(pitch(s, at, at + window, kGameRate, 20, 200));
  bool shifted = false;
  std::string seen;
  for (size_t i = 0; i + 1 < track.size(); ++i) {
    seen += std::to_string(static_cast<int>(track[i])) + " ";
    shifted = shifted || (track[i] > 1.5 * idle && track[i + 1] > 0 && track[i + 1] < 0.9 * track[i]);
  }
  EXPECT_TRUE(shifted) << "no gear change heard; pitch every 0.25 s: " << seen;
}

TEST_F(DiskAudioTest, TheHornIsHeardWhenItsButtonIsTapped) {
  auto game = startLevel();
  ASSERT_TRUE(waitForIdle(*game)) << "the level never started";
  const size_t before = game->frames();
  ASSERT_TRUE(game->listenFor(1.0));
  const size_t pressed = game->frames();
  game->tap(605, 270);  // the horn button of the driving controls
  ASSERT_TRUE(game->listenFor(1.5));
  EXPECT_EQ(game->stop(), 0);

  const auto s = game->sound();
  auto hornPower = [&](size_t from, size_t to) {
    double p = 0;
    for (Effect e : {Effect::HornLow, Effect::HornHigh})
      for (float hz : {hornPair(e).low, hornPair(e).high}) p += tonePower(s, from, to, kGameRate, hz);
    return p;
  };
  const double quiet = hornPower(before, pressed);
  const double horn = hornPower(pressed, pressed + kSecond);
  EXPECT_GT(horn, 20 * quiet + 1e-7) << "horn tones before the tap " << quiet << ", after " << horn;
}

TEST_F(DiskAudioTest, MenuMusicPlaysWithMusicOnAndNotWithItOff) {
  // A first start: "Music" is full volume.
  auto game = start({"--data-dir", dir_.str(), "--max-seconds", "600"});
  ASSERT_TRUE(waitForSound(*game)) << "no music in the menu";
  ASSERT_TRUE(game->listenFor(2.0));
  const size_t musicTo = game->frames();
  const size_t musicFrom = musicTo - 2 * kSecond;
  // The player opens the settings and pulls the music slider to the bottom.
  game->tap(400, 255);
  ASSERT_TRUE(game->listenFor(1.5));
  game->tap(300, 135);
  ASSERT_TRUE(game->listenFor(0.5));
  const size_t offFrom = game->frames();
  ASSERT_TRUE(game->listenFor(2.0));
  const size_t offTo = game->frames();
  EXPECT_EQ(game->stop(), 0);
  const auto s = game->sound();
  const double on = rms(s, musicFrom, musicTo), off = rms(s, offFrom, offTo);
  EXPECT_GT(on, 0.01) << "music in the menu";
  EXPECT_LT(off, 0.05 * on) << "no music once the slider is down";
  EXPECT_EQ(storedValue(dir_.path / "settings.db", "MusicVolume"), "0.0") << "stored";

  // The next start keeps the music off.
  auto again = start({"--data-dir", dir_.str(), "--max-seconds", "600"});
  ASSERT_TRUE(again->waitForFrames(6 * kSecond));
  EXPECT_EQ(again->stop(), 0);
  const auto quiet = again->sound();
  EXPECT_LT(rms(quiet, 2 * kSecond, quiet.size()), 0.05 * on);
}

TEST_F(DiskAudioTest, WithoutTheSoundFontTheGamePlaysOnSilentlyAndSaysSoOnce) {
  auto game = start({"--data-dir", dir_.str(), "--max-seconds", "600"}, {"WILDHAUL_SOUNDFONT=/nonexistent/GM.sf2"});
  ASSERT_TRUE(game->waitForFrames(5 * kSecond));
  EXPECT_TRUE(game->running());
  EXPECT_EQ(game->stop(), 0);
  const auto s = game->sound();
  EXPECT_LT(rms(s, 2 * kSecond, s.size()), 1e-3) << "no music";
  const std::string log = readFile(dir_.path / "wildhaul.log");
  const auto first = log.find("no music");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("no music", first + 1), std::string::npos) << "said once";
  EXPECT_NE(log.find("/nonexistent/GM.sf2"), std::string::npos);
}

}  // namespace
