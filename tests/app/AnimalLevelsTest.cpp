// The animal levels played through the program by the built-in driver, with a truck and with the tractor and
// trailer: the walk into the trailer or the release and the walk into the pen, then the clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

struct Play {
  int level, vehicle;
  bool loads, releases;  // the level opens on the animal walking into the trailer / releases it to its pen
  const char* driven;    // the vehicle the level's fleet puts on the road
};
void PrintTo(const Play& p, std::ostream* os) { *os << "level " << p.level << ", vehicle " << p.vehicle; }

class AnimalLevel : public ::testing::TestWithParam<Play> {};

// Index of the first line equal to `l`, or the number of lines.
size_t at(const std::vector<std::string>& log, const std::string& l) {
  return static_cast<size_t>(std::find(log.begin(), log.end(), l) - log.begin());
}

TEST_P(AnimalLevel, TheDriverWalksTheAnimalAndClearsTheLevel) {
  const Play p = GetParam();
  const std::string n = std::to_string(p.level);
  TempDir d;
  auto r = runGame("--headless --data-dir " + d.str() + " --level " + n + " --vehicle " + std::to_string(p.vehicle) +
                   " --autoplay --max-seconds 300 --seed 7");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(eventNames(readFile(d.path / "analytics.jsonl")),
            (std::vector<std::string>{"Level_" + n + "_Start", "Level_Complete_" + n}));
  const auto db = d.path / "settings.db";
  const int score = std::stoi(storedValue(db, "Score"));
  EXPECT_GT(score, 15 * p.level + 15 + 7 * 100) << "cleared with time to spare";
  EXPECT_EQ(storedValue(db, "Cash"), std::to_string(score));

  const auto log = lines(readFile(d.path / "wildhaul.log"));
  const size_t win = at(log, "You Win");
  ASSERT_LT(win, log.size());
  EXPECT_LT(at(log, p.driven), log.size()) << "the fleet's vehicle is placed";
  EXPECT_LT(at(log, n), win) << "the trailer's level check ran";
  if (p.loads) {
    // Into the trailer, the caged animal shows, control goes back to the truck through the control dialog.
    const size_t walked = at(log, "Autopilot: walking the animal to the trailer");
    const size_t inTrailer = at(log, "Called Here at AnimalDestroy");
    const size_t loaded = at(log, "Autopilot: loading the animal");
    const size_t dialog = at(log, "Autopilot: choosing button controls");
    EXPECT_LT(walked, inTrailer);
    EXPECT_LT(inTrailer, loaded);
    EXPECT_LT(loaded, dialog);
    EXPECT_LT(dialog, win);
  }
  if (p.releases) {
    const size_t released = at(log, "Autopilot: releasing the animal");
    const size_t walking = at(log, "Autopilot: walking the animal to its pen");
    EXPECT_LT(at(log, "100"), released) << "the chain leads to the release point";
    EXPECT_LT(released, walking);
    EXPECT_LT(walking, win);
    EXPECT_EQ(at(log, "The animal is already released"), log.size()) << "released once";
  } else if (p.level == 8) {
    // The stable is a holding zone entered backwards: the driver backs in and the zone clears once held.
    EXPECT_LT(at(log, "Autopilot: backing into the holding zone"), win);
    EXPECT_LT(win, at(log, "Next Objective"));
  } else {
    EXPECT_EQ(log[win - 1].rfind("Parked: 5 contacts", 0), 0u) << "a loading level ends in the bay: " << log[win - 1];
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), "You Win"), 1);
  EXPECT_EQ(at(log, "collision with water"), log.size()) << "clear of the flooded fields and the lake";
}

std::vector<Play> plays() {
  std::vector<Play> out;
  for (int v : {0, 2}) {
    out.push_back({6, v, false, true, v == 2 ? "Zoo Liner" : "Ranger"});
    out.push_back({7, v, false, true, v == 2 ? "Zoo Liner" : "Ranger"});  // through town traffic
    out.push_back({8, v, true, false, v == 2 ? "Zoo Liner" : "Ranger"});
    out.push_back({9, v, true, false, "Zoo Liner"});  // a trailer level: the truck is replaced by the trailer
    out.push_back({10, v, true, true, v == 2 ? "Zoo Liner" : "Ranger"});  // loaded, the storm road, the ramp
    out.push_back({13, v, false, true, "Zoo Liner"});                     // the weigh station and the causeway first
    out.push_back({19, v, true, true, v == 2 ? "Zoo Liner" : "Ranger"});
  }
  return out;
}
INSTANTIATE_TEST_SUITE_P(Levels, AnimalLevel, ::testing::ValuesIn(plays()));

TEST(AnimalLevelDeterminism, SameSeedSameEventsAndScore) {
  for (const char* level : {"8", "10", "19"}) {
    TempDir a, b;
    const std::string args = std::string(" --level ") + level + " --vehicle 2 --autoplay --max-seconds 300 --seed 11";
    ASSERT_EQ(runGame("--headless --data-dir " + a.str() + args).status, 0);
    ASSERT_EQ(runGame("--headless --data-dir " + b.str() + args).status, 0);
    EXPECT_EQ(readFile(a.path / "analytics.jsonl"), readFile(b.path / "analytics.jsonl")) << level;
    EXPECT_EQ(storedValue(a.path / "settings.db", "Score"), storedValue(b.path / "settings.db", "Score")) << level;
    EXPECT_EQ(readFile(a.path / "wildhaul.log"), readFile(b.path / "wildhaul.log")) << level;
  }
}

}  // namespace

namespace {

// The lines of `log` from the first that starts with `from` up to the first equal to `to` after it.
std::vector<std::string> between(const std::vector<std::string>& log, const std::string& from, const std::string& to) {
  const auto begin = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(from, 0) == 0; });
  return {begin, std::find(begin, log.end(), to)};
}

// Level 8's first two checkpoints stand across the horse's fenced way out of the paddock: each cleared one logs
// the share of the chain of five, 20 and then 40, and the horse reaches the loading volume only after both.
void expectTheHorseWalkedThroughItsGates(const std::vector<std::string>& level) {
  const size_t first = at(level, "20"), second = at(level, "40"), inTrailer = at(level, "Called Here at AnimalDestroy");
  EXPECT_LT(first, second);
  EXPECT_LT(second, inTrailer) << "both horse gates before the trailer";
  EXPECT_LT(inTrailer, level.size());
  EXPECT_EQ(std::count(level.begin(), level.end(), "Called Here at AnimalDestroy"), 1) << "walked in once";
}

TEST(AnimalLevelScript, APlayerWalksTheHorseThroughItsGatesWithItsButtonsAndTakesTheTruck) {
  TempDir d;
  // The horse starts at (20, -50) facing west, at the far end of the lane along the paddock's back fence: some
  // 26 m west through the first gate, a right turn to the north through the second, a slight turn to the right
  // and on to the loading volume behind the truck at about (0, -4.3), once the loading screen has lifted off the
  // animal's buttons.
  writeFile(d.path / "walk.txt",
            "wait 2.5\nhold AnimalForward 14\nhold AnimalRight 0.9\nhold AnimalForward 8\nhold AnimalRight 0.12\n"
            "hold AnimalForward 18\nclick LoadAnimal\nwait 0.5\nclick ControlButtons\nclick Engine ON/OFF\nwait 0.5\n"
            "quit\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --level 8 --vehicle 0 --script " + d.str() + "/walk.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  expectTheHorseWalkedThroughItsGates(lines(readFile(d.path / "wildhaul.log")));
}

// Entered through the menus, the level's first physics step comes before the shared world's ground is loaded
// (with --level it is loaded before the first frame): the horse must still start at the paddock's far end and
// walk its gates, not stand in the trailer from the first frame.
TEST(AnimalLevelMenus, ChosenFromTheLevelListTheHorseWalksThePaddockBeforeTheDrive) {
  TempDir d;
  ASSERT_EQ(runGame("--headless --data-dir " + d.str() + " --max-seconds 1").status, 0);
  setStoredInt(d.path / "settings.db", "FirstTime", 1);
  setStoredInt(d.path / "settings.db", "LevelsCleared", 8);  // the driver plays the highest open level
  auto r = runGame("--headless --data-dir " + d.str() + " --autoplay --max-seconds 110 --seed 3");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto events = eventNames(readFile(d.path / "analytics.jsonl"));
  EXPECT_NE(std::find(events.begin(), events.end(), "SelectLevel_8_8"), events.end()) << "chosen in the level list";
  const auto log = lines(readFile(d.path / "wildhaul.log"));
  EXPECT_NE(std::find(events.begin(), events.end(), "Level_Complete_8_9"), events.end()) << "and cleared";
  const auto level = between(log, "Analytics: Level_8_Start", "You Win");
  ASSERT_FALSE(level.empty());
  expectTheHorseWalkedThroughItsGates(level);
}

}  // namespace
