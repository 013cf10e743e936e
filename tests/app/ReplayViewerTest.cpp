// The window replay's playback controls, driven headless with a fixed wall-clock step: taps through the overlay's
// hit test and keys through its input, and the game time each speed plays per wall frame.
#include "app/lib/ReplayViewer.h"

#include <gtest/gtest.h>

#include "engine/ui/Tap.h"

using namespace wh;

namespace {

constexpr double kWall = 1.0 / 60;  // a 60 Hz display
constexpr double kRecorded = 0.02;  // the headless recording's frame time

// Game seconds played over `wallFrames` wall frames, as the program's watch loop takes recorded frames.
double playFor(Engine& overlay, ReplayViewer& v, int wallFrames) {
  double played = 0;
  for (int i = 0; i < wallFrames; ++i) {
    v.beginWallFrame(kWall);
    while (v.takeFrame(kRecorded)) played += kRecorded;
  }
  (void)overlay;
  return played;
}

TEST(ReplayViewerTest, EachSpeedButtonPlaysItsShareOfGameTimePerWallSecond) {
  Engine overlay;
  ReplayViewer v(overlay, 100);
  v.beginWallFrame(kWall);  // the labels start
  struct Case {
    const char* button;
    double speed;
  };
  for (const Case& c : {Case{"ReplaySpeed0", 0.25}, Case{"ReplaySpeed1", 0.5}, Case{"ReplaySpeed2", 1},
                        Case{"ReplaySpeed3", 2}, Case{"ReplaySpeed4", 4}}) {
    SCOPED_TRACE(c.button);
    const ButtonTap tap = tapButton(overlay, c.button);
    ASSERT_TRUE(tap.tapped) << tap.problem;
    EXPECT_EQ(v.speed(), c.speed);
    // Over 3 s of wall time: the speed's game seconds, to within one recorded frame.
    EXPECT_NEAR(playFor(overlay, v, 180), 3 * c.speed, kRecorded + 1e-9);
  }

  // Pause: no game time at all; resume: the chosen speed again. The button's caption follows.
  ASSERT_TRUE(tapButton(overlay, "ReplayPause").tapped);
  EXPECT_TRUE(v.paused());
  EXPECT_EQ(playFor(overlay, v, 60), 0);
  ASSERT_TRUE(tapButton(overlay, "ReplayPause").tapped);
  EXPECT_FALSE(v.paused());
  EXPECT_NEAR(playFor(overlay, v, 60), 4, kRecorded + 1e-9);

  EXPECT_FALSE(v.restartRequested());
  ASSERT_TRUE(tapButton(overlay, "ReplayRestart").tapped);
  EXPECT_TRUE(v.restartRequested());
  EXPECT_FALSE(v.takeFrame(kRecorded)) << "nothing more of this playing runs once restart is asked for";
}

TEST(ReplayViewerTest, KeysPauseStepTheSpeedAndRestart) {
  Engine overlay;
  ReplayViewer v(overlay, 65.2);
  struct Step {
    Key key;
    bool paused;
    double speed;
  };
  for (const Step& s :
       {Step{Key::Space, true, 1}, Step{Key::Space, false, 1}, Step{Key::Right, false, 2}, Step{Key::Right, false, 4},
        Step{Key::Right, false, 4}, Step{Key::Left, false, 2}, Step{Key::Left, false, 1}, Step{Key::Left, false, 0.5},
        Step{Key::Left, false, 0.25}, Step{Key::Left, false, 0.25}}) {
    overlay.input().pressKey(s.key);
    v.beginWallFrame(kWall);
    EXPECT_EQ(v.paused(), s.paused) << keyName(s.key);
    EXPECT_EQ(v.speed(), s.speed) << keyName(s.key);
  }
  overlay.input().pressKey(Key::Return);
  v.beginWallFrame(kWall);
  EXPECT_TRUE(v.restartRequested());
  EXPECT_EQ(ReplayViewer::clockText(65.2), "1:05.2");
}

}  // namespace
