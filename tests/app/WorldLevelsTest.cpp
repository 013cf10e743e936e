// The levels of the shared world played through the program: the river, the cube arena, the town traffic, the
// lake causeway, the final haul, the night roadworks, the flood road and the grand tour, each cleared by the built-in
// driver with a truck and with the tractor and trailer; the mountain pass and the avalanche run with their rockslides,
// by bus; and a truck driven off the road into level 3's water by a script, as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

struct Play {
  int level, vehicle;
};
void PrintTo(const Play& p, std::ostream* os) { *os << "level " << p.level << ", vehicle " << p.vehicle; }

class WorldLevel : public ::testing::TestWithParam<Play> {};

TEST_P(WorldLevel, TheDriverClearsIt) {
  const auto [level, vehicle] = GetParam();
  const std::string n = std::to_string(level);
  TempDir d;
  auto r = runGame("--headless --data-dir " + d.str() + " --level " + n + " --vehicle " + std::to_string(vehicle) +
                   " --autoplay --max-seconds 1200 --seed 7");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto log = lines(readFile(d.path / "wildhaul.log"));
  ASSERT_GE(indexOf(log, "You Win"), 0) << "last driver phase: " << r.output;
  EXPECT_LT(indexOf(log, "collision with water"), 0);
  EXPECT_LT(indexOf(log, "You Lose"), 0);
  const auto events = readFile(d.path / "analytics.jsonl");
  EXPECT_NE(events.find("\"Level_Complete_" + n + "\""), std::string::npos) << events;

  if (level == 5) {
    // Greens, then blues, then the bay the cubes opened.
    const long green = indexOf(log, "Autopilot: collecting the green cubes");
    const long blue = indexOf(log, "Autopilot: collecting the blue cubes");
    const long park = indexOf(log, "Autopilot: parking");
    EXPECT_GE(green, 0);
    EXPECT_GT(blue, green);
    EXPECT_GT(park, blue);
  }
  if (level == 16) {
    // The car ahead stands at the cones for good: the driver waits, then goes round it and the cones.
    const long wait = indexOf(log, "Autopilot: waiting behind traffic");
    const long pass = indexOf(log, "Autopilot: overtaking a stopped car");
    EXPECT_GE(wait, 0);
    EXPECT_GT(pass, wait);
  }
}

std::vector<Play> plays() {
  std::vector<Play> out;
  for (int level : {3, 5, 7, 13, 14, 16, 17, 21})
    for (int v : {0, 2}) out.push_back({level, v});  // a truck; the tractor with its trailer
  // Bus levels with rockslides: the level's fleet puts the bus in place of the showroom's choice.
  for (int level : {12, 18}) out.push_back({level, 0});
  return out;
}
INSTANTIATE_TEST_SUITE_P(Levels, WorldLevel, ::testing::ValuesIn(plays()));

TEST(RiverScript, DrivingOffTheRoadIntoLevel3sWaterEndsInTheGameOverDialog) {
  TempDir d;
  // Straight on where the road bends right, then a little left: the lake lies ahead.
  writeFile(d.path / "river.txt",
            "wait 5.5\nclick ControlButtons\nwait 0.5\nclick Engine ON/OFF\nwait 1.5\nhold gas 8\nhold left 1.2\n"
            "hold gas 20\nwait 1\nclick OverRestart\nwait 1\nquit\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --level 3 --vehicle 0 --script " + d.str() + "/river.txt");
  // The tap on the dialog's restart button goes through the hit test: it only succeeds if the dialog is shown.
  ASSERT_EQ(r.status, 0) << r.output;
  const auto log = lines(readFile(d.path / "wildhaul.log"));
  const long water = indexOf(log, "collision with water");
  ASSERT_GE(water, 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "collision with water"), 1);
  EXPECT_EQ(indexOf(log, "You Lose"), water + 1);
  const auto events = readFile(d.path / "analytics.jsonl");
  EXPECT_NE(events.find("\"Level_Failed_3\""), std::string::npos);
  EXPECT_NE(events.find("\"Level_Failed_Restart_3\""), std::string::npos);
  EXPECT_EQ(events.find("\"Level_Complete_3\""), std::string::npos);
}

}  // namespace

namespace {

TEST(TrafficClockKey, TheDevelopersKeyLogsPausedInAWorldLevel) {
  TempDir d;
  writeFile(d.path / "p.txt", "wait 3\nkey f2\nwait 1\nquit\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --level 21 --vehicle 0 --script " + d.str() + "/p.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto log = lines(readFile(d.path / "wildhaul.log"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "paused"), 1);
}

}  // namespace
