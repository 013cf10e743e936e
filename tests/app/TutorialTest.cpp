// The tutorial level (build index 29) walked through the program, tap by tap, as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

std::string taps(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "click TutorialNext\n";
  return s;
}

// Into the tutorial up to step 19: controls chosen, engine started from step 0 and its panel closed, a short
// drive once the pedal is unlocked (step 5), then every tap up to the checkpoint step.
const std::string kToStepNineteen = "wait 5.5\nclick ControlButtons\nwait 3\n" + taps(1) +
                                    "click ButtonsTutorialClose\nwait 1.5\n" + taps(4) + "hold gas 3\nhold brake 3\n" +
                                    taps(14);

RunResult play(const TempDir& d, const std::string& script) {
  writeFile(d.path / "tutorial.txt", script);
  return runGame("--headless --data-dir " + d.str() + " --level 29 --vehicle 0 --seed 3 --script " + d.str() +
                 "/tutorial.txt");
}

TEST(Tutorial, StepNineteenRevealsTheCheckpointsAndTheFirstOneContinuesTheWalkThrough) {
  TempDir d;
  // The tap at step 19 reveals the chain; the first gate then brings the finger and the next button back.
  auto r = play(d, kToStepNineteen + taps(1) + "hold gas 7\nhold brake 2\n" + taps(1) + "quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto db = d.path / "settings.db";
  std::string kind;
  EXPECT_EQ(storedValue(db, "Tutorial", &kind), "1") << "closing the control panel records the tutorial as seen";
  EXPECT_EQ(kind, "int");
  EXPECT_EQ(storedValue(db, "LoadLevel"), "29");
  EXPECT_NE(readFile(d.path / "analytics.jsonl").find("\"Level_29_Start\""), std::string::npos);

  const auto log = lines(readFile(d.path / "wildhaul.log"));
  const auto reveal = std::find(log.begin(), log.end(), ">= 19");
  ASSERT_NE(reveal, log.end()) << readFile(d.path / "wildhaul.log");
  ASSERT_NE(reveal + 1, log.end());
  EXPECT_EQ(*(reveal + 1), "19");
  EXPECT_EQ(std::find(log.begin(), reveal, "25"), reveal) << "no gate counts while the chain is hidden";
  // The chain logs the run's cleared count, then the progress, when the first gate is driven through.
  const auto first = std::find(reveal, log.end(), "25");
  ASSERT_NE(first, log.end()) << "the first gate was not reached";
  EXPECT_EQ(*(first - 1), "1");
}

TEST(Tutorial, ControlsAreLockedUntilTheirStepAndTheNextButtonLeavesWhileWaiting) {
  {
    TempDir d;
    // At step 0 only the engine is unlocked: the horn waits for its own step.
    auto r = play(d, "wait 5.5\nclick ControlButtons\nwait 3\nclick HornButton\n");
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("HornButton"), std::string::npos) << r.output;
  }
  {
    TempDir d;
    auto r = play(d, kToStepNineteen + "click HornButton\n" + taps(1) + "wait 1\n" + taps(1));
    EXPECT_EQ(r.status, 3) << "while the walk-through waits for the first gate there is no next button\n" << r.output;
    EXPECT_NE(r.output.find("'TutorialNext'"), std::string::npos) << r.output;
    EXPECT_NE(readFile(d.path / "wildhaul.log").find(">= 19\n19\n"), std::string::npos);
  }
}

}  // namespace
