// Every level file, with every vehicle its fleet offers, played by the built-in driver through the program
// (headless, fresh save), twice with the same seed; the runs go side by side, one per core. Also checks that the
// level table in assets/levels/README.md is the one these runs make. New level files join by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "app/lib/series/LevelRun.h"
#include "app/lib/series/LevelSeries.h"
#include "app/lib/series/LevelTable.h"
#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::series;
using wh::test::eventNames;
using wh::test::lines;

namespace {

// A bay clears on its five contacts after 3 s: while it times it logs a count every frame (0.02 s), the last one
// five.
void expectFiveContactsHeld(const std::vector<std::string>& log, bool reverse) {
  const auto win = std::find(log.begin(), log.end(), "You Win");
  ASSERT_NE(win, log.end());
  ASSERT_NE(win, log.begin());
  EXPECT_EQ(*(win - 1), "5") << "the bay clears with exactly five contacts";
  // Timing starts once the chain is done (its "100"; a level without gates times from the start).
  const auto chainDone = std::find(std::make_reverse_iterator(win), log.rend(), "100");
  const auto timing = chainDone == log.rend() ? log.begin() : chainDone.base();
  const auto frames = std::count_if(timing, win, [](const std::string& l) {
    return !l.empty() && std::all_of(l.begin(), l.end(), ::isdigit);
  });
  EXPECT_GE(frames, 149) << "the bay times 3 s before it clears";
  if (reverse) {
    const auto backing = std::find(log.begin(), win, "Autopilot: backing into the bay");
    EXPECT_NE(backing, win) << "the reverse bay is entered backwards";
  }
}

// What a clear from a fresh save leaves: its start and clear events first and last (short form, a first-time player), progress
// opened one level up unless it stops (past 13), and the reward: 15 x level + 7 x seconds left + 15.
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

TEST(LevelMatrix, EveryLevelIsClearedWithEveryVehicleOfItsFleetAndTheSameSeedPlaysTheSame) {
  const auto levels = levelSeries();
  ASSERT_FALSE(levels.empty());
  std::vector<LevelRunSpec> specs;
  std::vector<int> countdowns;
  std::vector<size_t> levelOf;
  for (size_t i = 0; i < levels.size(); ++i)
    for (int v : levels[i].vehicles)
      for (int twice = 0; twice < 2; ++twice) {
        specs.push_back({levels[i].number, v, kReportSeed, 0});
        countdowns.push_back(levels[i].countdown);
        levelOf.push_back(i);
      }
  const int jobs = defaultJobs();
  const auto start = std::chrono::steady_clock::now();
  const auto runs = runLevels(WILDHAUL_BINARY, specs, countdowns, jobs);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::vector<LevelRunResult> firsts;
  for (size_t i = 0; i < runs.size(); i += 2) firsts.push_back(runs[i]);
  std::cout << resultsTable(firsts) << runs.size() << " runs, " << jobs << " at a time: " << wall << " s\n";

  std::vector<LevelRunResult> reportRuns(levels.size());
  for (size_t i = 0; i < runs.size(); i += 2) {
    const SeriesLevel& l = levels[levelOf[i]];
    const LevelRunResult &a = runs[i], &b = runs[i + 1];
    SCOPED_TRACE("level " + std::to_string(l.number) + ", vehicle " + std::to_string(a.desc.vehicle));
    if (a.desc.vehicle == l.vehicles.front()) reportRuns[levelOf[i]] = a;
    expectCleared(l, a);
    EXPECT_EQ(a.analytics, b.analytics) << "same level, vehicle and seed: the same analytics";
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.log, b.log) << "same level, vehicle and seed: the same run";
  }

  const auto readme = wh::test::readFile(WILDHAUL_ASSETS_DIR "/levels/README.md");
  const auto table = markedTable(readme);
  ASSERT_TRUE(table) << "assets/levels/README.md has lost its level table markers";
  EXPECT_EQ(*table, readmeTable(levels, reportRuns))
      << "the README's level table is out of date: run build/wildhaul-levels report --write";
}

}  // namespace
