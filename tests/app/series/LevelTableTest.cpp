// The level table of the README and the driver's result line it is made from.
#include "app/lib/series/LevelTable.h"

#include <gtest/gtest.h>

using namespace wh::series;

namespace {

// Sets only what a table row prints and leaves the tutorial flag at its default, so a test that
// needs a tutorial sets it afterwards.
SeriesLevel level(int n, const char* name, wh::FleetKind fleet, float roads, int countdown) {
  SeriesLevel l;
  l.number = n;
  l.name = name;
  l.fleet = fleet;
  l.roadMetres = roads;
  l.countdown = countdown;
  return l;
}

}  // namespace

TEST(LevelTable, TheDriversResultLineIsReadBack) {
  LevelRunResult r;
  // The words "level cleared" alone are not a result: without the level number and the figures the
  // reader returns false.
  EXPECT_FALSE(readDriverResult("Autopilot: level cleared\nYou Win\n", r));
  ASSERT_TRUE(readDriverResult("x\nAutopilot: level 12 cleared with 265 s left after 767 m, at 115.92 s\n", r));
  EXPECT_TRUE(r.ended);
  EXPECT_TRUE(r.cleared);
  EXPECT_EQ(r.secondsLeft, 265);
  EXPECT_EQ(r.metresDriven, 767);
  EXPECT_DOUBLE_EQ(r.gameSeconds, 115.92);
  // The same result is read into again, so a lost line has to overwrite the cleared flag left by
  // the line before it.
  ASSERT_TRUE(readDriverResult("Autopilot: level 3 lost with 0 s left after 12 m, at 300.00 s\n", r));
  EXPECT_FALSE(r.cleared);
}

TEST(LevelTable, RowsPerLevelAndOnlyTheMarkedPartOfTheReadmeIsRewritten) {
  std::vector<SeriesLevel> levels = {level(1, "First Haul", wh::FleetKind::any, 295.6f, 300),
                                     level(12, "Mountain Pass", wh::FleetKind::bus, 817, 300),
                                     level(29, "Driving School", wh::FleetKind::bus, 292, 800)};
  levels[2].tutorial = true;
  // Runs pair with levels by position. The third stays as constructed, which gives the row with
  // "-" for the distance and "no end" for the time.
  std::vector<LevelRunResult> runs(3);
  runs[0].ended = runs[0].cleared = true;
  runs[0].secondsLeft = 324;
  runs[0].metresDriven = 258;
  runs[1].ended = true;  // lost
  runs[1].metresDriven = 500;
  const std::string table = readmeTable(levels, runs);
  // Road metres are rounded to whole numbers, 295.6 to 296. The last two columns are the countdown
  // and the seconds left, and the latter may be the larger, as 324 is over 300 here.
  EXPECT_NE(table.find("\n| 1 | First Haul | any | 296 | 258 | 300 | 324 |\n"), std::string::npos) << table;
  EXPECT_NE(table.find("\n| 12 | Mountain Pass | bus | 817 | 500 | 300 | lost |\n"), std::string::npos) << table;
  EXPECT_NE(table.find("\n| tutorial | Driving School | bus | 292 | - | 800 | no end |\n"), std::string::npos) << table;

  const std::string readme =
      std::string("# Levels\n\nintro\n\n") + kTableBegin + "\nold rows\n" + kTableEnd + "\n\n## After\n";
  const auto written = replaceMarkedTable(readme, table);
  ASSERT_TRUE(written);
  // The table brings its own begin and end markers, so it replaces the old ones along with the
  // rows between them. That is what lets a later run find the place again.
  EXPECT_EQ(*written, "# Levels\n\nintro\n\n" + table + "\n\n## After\n");
  EXPECT_EQ(markedTable(*written), table);
  EXPECT_EQ(replaceMarkedTable(*written, table), *written) << "writing twice changes nothing";
  // With no end marker there is no telling where the old table stops, so nothing is returned
  // rather than a readme cut short.
  EXPECT_FALSE(replaceMarkedTable("# Levels\n" + std::string(kTableBegin) + "\nno end marker\n", table));
  EXPECT_FALSE(markedTable("# Levels\n"));
}

TEST(LevelTable, ALevelClearedWithUnderAMinuteLeftIsFlaggedInTheTableAndAsAProblem) {
  struct Case {
    bool cleared;
    int left;
    std::string problem, cell;
  };
  // The limit itself passes: 60 s left is fine and 59 is the first to be flagged. A cleared level
  // with 0 s left still counts as tight, while a loss with the same 0 does not.
  const std::vector<Case> cases = {
      {true, 60, "", "60"},
      {true, 59, "level 20 with vehicle 3: 59 s left, under 60", "59, under 60"},
      {true, 0, "level 20 with vehicle 3: 0 s left, under 60", "0, under 60"},
      {false, 0, "", "lost"},  // a loss is a failure of its own, not a tight level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    LevelRunResult r;
    r.desc.level = 20;
    r.desc.vehicle = 3;
    r.ended = true;
    r.cleared = c.cleared;
    r.secondsLeft = c.left;
    r.metresDriven = 700;
    // The problem text takes its level and vehicle from the run's description, whereas the row
    // takes number and name from the level.
    EXPECT_EQ(tightness(r), c.problem);
    const std::string table = readmeTable({level(20, "Stadium Cubes", wh::FleetKind::any, 500, 300)}, {r});
    EXPECT_NE(table.find("| 20 | Stadium Cubes | any | 500 | 700 | 300 | " + c.cell + " |\n"), std::string::npos)
        << table;
  }
}
