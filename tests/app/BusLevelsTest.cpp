// The bus levels played through the program by the built-in driver with a truck chosen: the stop and the arrival.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/lib/series/LevelRun.h"
#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

bool has(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

struct BusLevel {
  int level;
  std::vector<std::string> inOrder;  ///< log lines that must appear, in this order
};
void PrintTo(const BusLevel& b, std::ostream* os) { *os << "level " << b.level; }

class BusLevels : public ::testing::TestWithParam<BusLevel> {};

// The level matrix (LevelMatrixTest) clears them with the bus chosen and checks the same run for the same seed;
// here a truck is chosen and the driver's way through the stop or zone is checked step by step.
TEST_P(BusLevels, TheDriverClearsItWithTheBusWhateverWasChosen) {
  const BusLevel& p = GetParam();
  const std::string n = std::to_string(p.level);
  TempDir a;
  // Vehicle 0 is a truck: the level's fleet puts the bus on the road instead.
  const std::string args = " --level " + n + " --vehicle 0 --autoplay --max-seconds 300 --seed 5";
  auto r = runGame("--headless --data-dir " + a.str() + args);
  ASSERT_EQ(r.status, 0) << r.output;
  const auto log = lines(readFile(a.path / "wildhaul.log"));
  auto at = log.begin();
  for (const std::string& want : p.inOrder) {
    at = std::find(at, log.end(), want);
    ASSERT_NE(at, log.end()) << "missing, or out of order: " << want;
  }
  EXPECT_TRUE(has(log, "Analytics: Level_Complete_" + n));
}

INSTANTIATE_TEST_SUITE_P(
    Bus, BusLevels,
    ::testing::Values(
        BusLevel{11,
                 {"Autopilot: standing in the bus stop", "Autopilot: waiting for the interface to come back",
                  "Autopilot: carrying luggage, at most 20 km/h", "Autopilot: standing in the parking volume",
                  "Autopilot: watching the arrival", "You Win"}},
        BusLevel{12, {"Autopilot: standing in the holding zone", "jklmno", "Next Objective", "You Win"}},
        BusLevel{15,
                 {"Autopilot: standing in the bus stop", "Autopilot: waiting for the interface to come back",
                  "Autopilot: driving to checkpoint 2", "Autopilot: standing in the parking volume", "You Win"}}));

// The airport shuttle twice with one seed: the same analytics events, the same time left and the same stored score.
TEST(AirportShuttle, TheSameSeedPlaysTheSame) {
  const wh::series::LevelRunSpec run{11, 0, 5, 300};
  const auto results = wh::series::runLevels(WILDHAUL_BINARY, {run, run}, {300, 300}, 2);
  ASSERT_EQ(results.size(), 2u);
  for (const auto& r : results) {
    ASSERT_TRUE(r.problem.empty()) << r.problem << "\n" << r.output;
    ASSERT_TRUE(r.cleared) << r.log;
    EXPECT_GE(r.secondsLeft, 60) << "a minute to spare at the driver's pace";
  }
  EXPECT_EQ(eventNames(results[0].analytics), eventNames(results[1].analytics));
  EXPECT_EQ(results[0].secondsLeft, results[1].secondsLeft);
  EXPECT_EQ(results[0].score, results[1].score);
  EXPECT_FALSE(results[0].score.empty());
}

}  // namespace
