// The replay viewer in a real window: a person's clicks on the playback bar, through X, change the speed and
// restart the recording, which starts the program afresh at the chosen speed (in a scratch directory: the given one
// holds the first playing's save).
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/GameWithSound.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

std::string commandLine(pid_t pid) {
  std::string text = readFile("/proc/" + std::to_string(pid) + "/cmdline");
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

TEST(WindowReplayTest, ThePlaybackBarsButtonsSetTheSpeedAndRestartTheRecording) {
  if (!haveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  Xvfb x;
  if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb) can be started here";
  TempDir d;
  const std::string rec = d.str() + "/run.rec";
  auto r = runGame("--headless --data-dir " + d.str() + "/live --level 3 --autoplay --record " + rec);
  ASSERT_EQ(r.status, 0) << r.output;

  // Watched into a directory of its own, which then holds the first playing's save.
  GameWithSound game(x.display, d.path / "sound.raw",
                     {"--data-dir", d.str() + "/watch", "--replay", rec, "--replay-speed", "0.5"});
  ASSERT_TRUE(game.listenFor(1)) << "the replay plays in the window";
  game.tap(480, 454);  // 4x
  ASSERT_TRUE(game.listenFor(0.5));
  game.tap(541, 454);  // restart
  bool restarted = false;
  for (int i = 0; i < 600 && game.running() && !restarted; ++i) {
    restarted = commandLine(game.pid()).find("--replay-speed 4") != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(restarted) << commandLine(game.pid());
  EXPECT_EQ(commandLine(game.pid()).find("0.5"), std::string::npos) << "the old speed is not passed on";
  EXPECT_EQ(commandLine(game.pid()).find("--data-dir"), std::string::npos) << "the saved directory is left alone";
  ASSERT_TRUE(game.listenFor(1)) << "the restarted replay plays (in a scratch directory, not refused)";
  EXPECT_TRUE(std::filesystem::exists(d.path / "watch" / "settings.db"));

  // Space pauses: the picture stands still and the sound goes quiet. First a second with the engine heard.
  bool heard = false;
  for (int i = 0; i < 60 && !heard; ++i) {
    const size_t from = game.frames();
    ASSERT_TRUE(game.listenFor(1));
    heard = rms(game.sound(), from, game.frames()) > 1e-3;
  }
  ASSERT_TRUE(heard) << "the replay is heard while it plays";
  game.xdotool("key space");
  ASSERT_TRUE(game.listenFor(0.5));
  const size_t pausedFrom = game.frames();
  ASSERT_TRUE(game.listenFor(1));
  const auto sound = game.sound();
  EXPECT_LT(rms(sound, pausedFrom, game.frames()), 1e-5) << "and not while it is paused";
  EXPECT_EQ(game.stop(), 0);
}

}  // namespace
