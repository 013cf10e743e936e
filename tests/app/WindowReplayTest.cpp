// A run played in the window, with a person's keys and clicks sent through X, recorded and then replayed
// headless: the same analytics, frame times and "Score".
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/GameWithSound.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

TEST(WindowReplayTest, APersonsKeysAndClicksInTheWindowReplayExactly) {
  if (!haveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  Xvfb x;
  if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb) can be started here";
  TempDir d;
  const std::string rec = d.str() + "/window.rec";
  {
    GameWithSound game(x.display, d.path / "sound.raw",
                       {"--data-dir", d.str() + "/live", "--level", "1", "--vehicle", "1", "--autoplay",
                        "--max-seconds", "90", "--record", rec});
    // The person joins in once the drive is under way, however fast this build plays.
    const auto log = d.path / "live" / "wildhaul.log";
    for (int i = 0; i < 1200 && game.running(); ++i) {
      if (readFile(log).find("Autopilot: driving to checkpoint 1") != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(game.listenFor(1));
    game.xdotool("mousemove 400 240 key Escape");  // pause (the driver resumes), then more of a person's input
    ASSERT_TRUE(game.listenFor(1));
    game.tap(400, 240);
    ASSERT_TRUE(game.listenFor(1));
    game.xdotool("keydown Left");
    ASSERT_TRUE(game.listenFor(0.5));
    game.xdotool("keyup Left");
    for (int i = 0; i < 4500 && game.running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(game.stop(), 0);
  }
  const std::string text = readFile(rec);
  for (const char* input : {" key escape", " press 400 240", " release 400 240", " key-down left", " key-up left"})
    EXPECT_NE(text.find(input), std::string::npos) << input;

  const auto live = d.path / "live";
  ASSERT_NE(readFile(live / "analytics.jsonl").find("Level_Complete_1"), std::string::npos);
  auto r = runGame("--headless --data-dir " + d.str() + "/again --replay " + rec);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(readFile(d.path / "again" / "analytics.jsonl"), readFile(live / "analytics.jsonl"));
  EXPECT_EQ(storedValue(d.path / "again" / "settings.db", "Score"), storedValue(live / "settings.db", "Score"));
}

}  // namespace
