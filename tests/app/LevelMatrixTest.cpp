// Every level file, with every vehicle its fleet offers, played by the built-in driver through the program
// (headless, fresh save) on several seeds, and the README's seed twice; one test case per level, its runs side by
// side. Also checks that the level table in assets/levels/README.md is the one these runs make. New level files
// join by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "app/lib/series/LevelRun.h"
#include "app/lib/series/LevelSeries.h"
#include "app/lib/series/LevelTable.h"
#include "content/GameScenes.h"
#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::series;
using wh::test::eventNames;
using wh::test::lines;

namespace {

// A bay clears on its five contacts after 3 s in it: it says so in one line just before the clear.
void expectFiveContactsHeld(const std::vector<std::string>& log, bool reverse) {
  const auto win = std::find(log.begin(), log.end(), "You Win");
  ASSERT_NE(win, log.end());
  ASSERT_NE(win, log.begin());
  static const std::regex parked(R"(Parked: (\d+) contacts, ([0-9.]+) s in the bay)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(*(win - 1), m, parked)) << *(win - 1);
  EXPECT_EQ(m[1].str(), "5") << "the bay clears with exactly five contacts";
  EXPECT_GE(std::stod(m[2].str()), 3.0) << "the bay times 3 s before it clears";
  // Timing starts once the chain is done (its "100"; a level without gates times from the start).
  const auto chainDone = std::find(std::make_reverse_iterator(win), log.rend(), "100");
  const auto timing = chainDone == log.rend() ? log.begin() : chainDone.base();
  EXPECT_LT(
      std::count_if(timing, win,
                    [](const std::string& l) { return !l.empty() && std::all_of(l.begin(), l.end(), ::isdigit); }),
      5)
      << "no log line per frame while the bay times";
  if (reverse) {
    const auto backing = std::find(log.begin(), win, "Autopilot: backing into the bay");
    EXPECT_NE(backing, win) << "the reverse bay is entered backwards";
  }
}

// What a clear from a fresh save leaves: its start and clear events first and last (short form, a first-time player),
// progress opened one level up unless it stops (past 13), and the reward: 15 x level + 7 x seconds left + 15.
void expectCleared(const SeriesLevel& l, const LevelRunResult& r) {
  ASSERT_TRUE(r.problem.empty()) << r.problem << "\n" << r.output;
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.cleared) << "lost with " << r.metresDriven << " m driven";
  EXPECT_EQ(tightness(r), "") << "the driver needs a minute in hand, or the level is too tight for a player";
  const std::string n = std::to_string(l.number);
  // (The tutorial's walk-through shows the pause dialog on the way.)
  const auto events = eventNames(r.analytics);
  ASSERT_GE(events.size(), 2u) << r.analytics;
  EXPECT_EQ(events.front(), "Level_" + n + "_Start");
  EXPECT_EQ(events.back(), "Level_Complete_" + n);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Level_Complete_" + n), 1);
  EXPECT_EQ(r.levelsCleared, l.number + 1 <= 14 ? "1" : "") << "progress stops at 14";
  EXPECT_EQ(r.score, std::to_string(15 * l.number + 7 * r.secondsLeft + 15));
  if (l.bay) expectFiveContactsHeld(lines(r.log), l.reverseBay);
  if (l.reverseHold) {
    // Backed in, never held nose first: the zone clears, then says so.
    const auto log = lines(r.log);
    const auto win = std::find(log.begin(), log.end(), "You Win");
    EXPECT_NE(std::find(log.begin(), win, "Autopilot: backing into the holding zone"), win);
    EXPECT_NE(std::find(win, log.end(), "Next Objective"), log.end());
  }
}

// The rows of a level table, each split into its cells.
std::vector<std::vector<std::string>> tableRows(const std::string& table) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : lines(table)) {
    if (line.size() < 2 || line[0] != '|' || line.find("---") != std::string::npos) continue;
    std::vector<std::string> cells;
    size_t at = 1;
    for (size_t bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1) {
      const std::string cell = line.substr(at, bar - at);
      const size_t b = cell.find_first_not_of(' '), e = cell.find_last_not_of(' ');
      cells.push_back(b == std::string::npos ? "" : cell.substr(b, e - b + 1));
    }
    rows.push_back(cells);
  }
  if (!rows.empty()) rows.erase(rows.begin());  // the header
  return rows;
}

// Every level the build has, by number: the files alone are looked at, so listing the tests stays quick.
std::vector<int> levelNumbers() {
  std::vector<int> out;
  for (int n = 1; n < wh::SceneIndex::MainMenu; ++n)
    if (std::filesystem::exists(wh::levelFileOf(n))) out.push_back(n);
  return out;
}

// Each level on its own seeds: a fault of one road layout shows on some seeds and not on others. The README's seed
// comes first; the others are traffic's and the driver's other draws.
constexpr uint64_t kSeeds[] = {kReportSeed, 1, 2, 5};

// One level per case, so that the cases run side by side; within a case, its runs go side by side too.
class LevelMatrix : public ::testing::TestWithParam<int> {};

TEST_P(LevelMatrix, IsClearedWithEveryVehicleOfItsFleetOnEverySeedAndTheSameSeedPlaysTheSame) {
  const auto levels = levelSeries();
  const auto found =
      std::find_if(levels.begin(), levels.end(), [](const SeriesLevel& l) { return l.number == GetParam(); });
  ASSERT_NE(found, levels.end());
  const SeriesLevel& l = *found;
  ASSERT_FALSE(l.vehicles.empty());
  std::vector<LevelRunSpec> specs;
  for (int v : l.vehicles)
    for (uint64_t seed : kSeeds) specs.push_back({l.number, v, seed, 0});
  const size_t repeats = specs.size();
  for (int v : l.vehicles) specs.push_back({l.number, v, kReportSeed, 0});  // the README's seed once more
  const std::vector<int> countdowns(specs.size(), l.countdown);
  // ctest already runs the 23 cases side by side: a few runs each keep the machine busy without holding
  // hundreds of games in memory at once (a sanitizer build's game takes a quarter of a GB).
  const int jobs = std::min(defaultJobs(), 3);
  const auto start = std::chrono::steady_clock::now();
  const auto runs = runLevels(WILDHAUL_BINARY, specs, countdowns, jobs);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << resultsTable(runs) << runs.size() << " runs, " << jobs << " at a time: " << wall << " s\n";

  for (size_t i = 0; i < repeats; ++i) {
    const LevelRunResult& r = runs[i];
    SCOPED_TRACE("level " + std::to_string(l.number) + ", vehicle " + std::to_string(r.desc.vehicle) + ", seed " +
                 std::to_string(r.desc.seed));
    expectCleared(l, r);
  }
  for (size_t k = 0; k < l.vehicles.size(); ++k) {
    const LevelRunResult &a = runs[k * std::size(kSeeds)], &b = runs[repeats + k];
    SCOPED_TRACE("level " + std::to_string(l.number) + ", vehicle " + std::to_string(a.desc.vehicle));
    EXPECT_EQ(a.analytics, b.analytics) << "same level, vehicle and seed: the same analytics";
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.log, b.log) << "same level, vehicle and seed: the same run";
  }

  // Its row of the README's table is the one its first vehicle's run on the README's seed makes.
  const auto readme = wh::test::readFile(WILDHAUL_ASSETS_DIR "/levels/README.md");
  const auto table = markedTable(readme);
  ASSERT_TRUE(table) << "assets/levels/README.md has lost its level table markers";
  const auto want = tableRows(readmeTable({l}, {runs.front()}));
  ASSERT_EQ(want.size(), 1u);
  const auto have = tableRows(*table);
  EXPECT_NE(std::find(have.begin(), have.end(), want.front()), have.end())
      << "the README's level table is out of date: run build/wildhaul-levels report --write";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMatrix, ::testing::ValuesIn(levelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

// The README's table has a row for every level, in order, and none for a level that is gone; what the runs put in
// it, each level's case checks.
TEST(LevelMatrixReadme, ListsEveryLevelInOrder) {
  const auto levels = levelSeries();
  const auto readme = wh::test::readFile(WILDHAUL_ASSETS_DIR "/levels/README.md");
  const auto table = markedTable(readme);
  ASSERT_TRUE(table) << "assets/levels/README.md has lost its level table markers";
  const auto want = tableRows(readmeTable(levels, {}));
  const auto have = tableRows(*table);
  ASSERT_EQ(have.size(), want.size()) << "run build/wildhaul-levels report --write";
  for (size_t i = 0; i < want.size(); ++i)
    for (size_t c : {0u, 1u, 2u, 3u, 5u}) {  // number, name, fleet, road metres, countdown
      ASSERT_GT(have[i].size(), c);
      EXPECT_EQ(have[i][c], want[i][c]) << "row " << i << ", column " << c
                                        << ": run build/wildhaul-levels report --write";
    }
}

}  // namespace
