// A pause taken at any moment of a level, played through the program with a script: the pause button tapped, a
// pause held longer than the whole countdown, resumed with the dialog's button or the back key, then the moment's
// own dialog answered by taps and the built-in driver clears the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

struct PausedRun {
  const char* name;
  int level;
  const char* script;
  bool pauses;  // false: the pause is refused and only reported
};
void PrintTo(const PausedRun& p, std::ostream* os) { *os << p.name; }

class PausedLevel : public ::testing::TestWithParam<PausedRun> {};

TEST_P(PausedLevel, ResumesWhereItPausedAndIsCleared) {
  const PausedRun p = GetParam();
  const std::string n = std::to_string(p.level);
  TempDir d;
  writeFile(d.path / "pause.txt", p.script);
  // 320 s of pause outlast the 300 s countdown; the rest is the driver's.
  auto r = runGame("--headless --data-dir " + d.str() + " --level " + n +
                   " --vehicle 0 --seed 7 --max-seconds 660 --script " + d.str() + "/pause.txt");
  ASSERT_EQ(r.status, 0) << "every tap found its button: " << r.output;
  std::vector<std::string> expected{"Level_" + n + "_Start", "Level_Paused_" + n};
  if (p.pauses) expected.push_back("Level_Paused_Resume_" + n);
  expected.push_back("Level_Complete_" + n);
  EXPECT_EQ(eventNames(readFile(d.path / "analytics.jsonl")), expected);
  const auto log = lines(readFile(d.path / "wildhaul.log"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "You Win"), 1);
  EXPECT_EQ(indexOf(log, "You Lose"), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PausedLevel,
    ::testing::Values(
        PausedRun{"objective resumed by its button", 1,
                  "wait 3\nclick PauseButton\nwait 320\nclick PauseResume\n"
                  "wait 2.5\nclick ControlButtons\nclick Engine ON/OFF\nautopilot on\n",
                  true},
        PausedRun{"control dialog resumed by the back key", 1,
                  "wait 6\nclick PauseButton\nwait 320\nkey escape\nwait 0.1\n"
                  "click KeepControls\nclick Engine ON/OFF\nautopilot on\n",
                  true},
        PausedRun{"waiting for the engine resumed by the back key", 1,
                  "wait 6\nclick ControlButtons\nclick PauseButton\nwait 320\nkey escape\nwait 1\n"
                  "click Engine ON/OFF\nautopilot on\n",
                  true},
        PausedRun{"driving", 1,
                  "wait 6\nclick ControlButtons\nclick Engine ON/OFF\nwait 2\nclick PauseButton\nwait 320\n"
                  "click PauseResume\nautopilot on\n",
                  true},
        PausedRun{"horse walk resumed by the back key", 8,
                  "wait 3\nclick AnimalPauseButton\nwait 320\nkey escape\nwait 0.1\nautopilot on\n", true},
        PausedRun{"elephant walk resumed by its button", 9,
                  "wait 3\nclick AnimalPauseButton\nwait 320\nclick AnimalPauseResume\nautopilot on\n", true}),
    [](const ::testing::TestParamInfo<PausedRun>& i) {
      std::string s = i.param.name;
      std::replace_if(
          s.begin(), s.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return s;
    });

}  // namespace
