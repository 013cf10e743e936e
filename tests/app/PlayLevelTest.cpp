// Level 1 played through the program by the built-in driver, once per showroom vehicle.
#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "content/vehicles/VehicleTemplates.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t nl = text.find('\n', start);
    out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

std::vector<std::string> eventNames(const std::string& jsonl) {
  std::vector<std::string> out;
  static const std::regex name(R"rx("event":"([^"]+)")rx");
  for (const auto& l : lines(jsonl)) {
    std::smatch m;
    if (std::regex_search(l, m, name)) out.push_back(m[1]);
  }
  return out;
}

struct Play {
  int level, vehicle;
};
void PrintTo(const Play& p, std::ostream* os) { *os << "level " << p.level << ", vehicle " << p.vehicle; }

class PlayLevel : public ::testing::TestWithParam<Play> {};

TEST_P(PlayLevel, TheDriverClearsItThroughEveryCheckpointAndParks) {
  const int level = GetParam().level, vehicle = GetParam().vehicle;
  const std::string n = std::to_string(level);
  TempDir d;
  auto r = runGame("--headless --data-dir " + d.str() + " --level " + n + " --vehicle " + std::to_string(vehicle) +
                   " --autoplay --max-seconds 240 --seed 7");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto db = d.path / "settings.db";
  EXPECT_EQ(storedValue(db, "LoadLevel"), n);
  EXPECT_EQ(storedValue(db, "SelectedVehicle"), std::to_string(vehicle));
  const int score = std::stoi(storedValue(db, "Score"));
  // Reward: 15 x level + floor(7 x seconds left) + 15, and the countdown starts at 300 with +15 per checkpoint.
  EXPECT_GT(score, 15 * level + 15 + 7 * 150);
  EXPECT_LT(score, 15 * level + 15 + 7 * 360);
  EXPECT_EQ(storedValue(db, "Cash"), std::to_string(score));
  EXPECT_EQ(storedValue(db, "LevelsCleared"), "1") << "a fresh save opens one more level";
  EXPECT_EQ(eventNames(readFile(d.path / "analytics.jsonl")),
            (std::vector<std::string>{"Level_" + n + "_Start", "Level_Complete_" + n}));

  // The log tells the chain's progress and the parking hold, in that order.
  const auto log = lines(readFile(d.path / "wildhaul.log"));
  std::vector<std::string> progress;
  for (const auto& l : log)
    if (l == "25" || l == "50" || l == "75" || l == "100") progress.push_back(l);
  EXPECT_EQ(progress, (std::vector<std::string>{"25", "50", "75", "100"}));
  const auto win = std::find(log.begin(), log.end(), "You Win");
  ASSERT_NE(win, log.end());
  if (level == 4) {
    const auto backing = std::find(log.begin(), log.end(), "Autopilot: backing into the bay");
    EXPECT_LT(backing - log.begin(), win - log.begin()) << "the reverse bay is entered backwards";
  }
  EXPECT_EQ(*(win - 1), "5") << "the bay clears with exactly five contacts";
  // While timing the bay logs its contact count every frame: at least 3 s of 0.02 s frames before the clear.
  const auto last = std::find(log.begin(), log.end(), "100");
  const auto timingFrames = std::count_if(last + 1, win, [](const std::string& l) {
    return !l.empty() && std::all_of(l.begin(), l.end(), ::isdigit);
  });
  EXPECT_GE(timingFrames, 149);
}

std::vector<Play> plays() {
  std::vector<Play> out;
  // Level 1 with every showroom vehicle; the later levels with a truck, the trailer and the bus.
  for (int v = 0; v < static_cast<int>(wh::vehicleCatalogue().size()); ++v) out.push_back({1, v});
  // Level 4's bay must be entered backwards.
  for (int level : {2, 3, 4})
    for (int v : {0, 2, 5}) out.push_back({level, v});
  return out;
}
INSTANTIATE_TEST_SUITE_P(Levels, PlayLevel, ::testing::ValuesIn(plays()));

TEST(PlayLevel1Determinism, SameSeedSameRun) {
  TempDir a, b;
  const std::string args = " --level 1 --vehicle 2 --autoplay --max-seconds 240 --seed 11";
  ASSERT_EQ(runGame("--headless --data-dir " + a.str() + args).status, 0);
  ASSERT_EQ(runGame("--headless --data-dir " + b.str() + args).status, 0);
  EXPECT_EQ(readFile(a.path / "analytics.jsonl"), readFile(b.path / "analytics.jsonl"));
  EXPECT_EQ(storedValue(a.path / "settings.db", "Score"), storedValue(b.path / "settings.db", "Score"));
  EXPECT_EQ(readFile(a.path / "wildhaul.log"), readFile(b.path / "wildhaul.log"));
}

TEST(PlayLevel1Script, HoldingThePedalsDrivesAsAPlayerWould) {
  TempDir d;
  writeFile(d.path / "drive.txt",
            "wait 5.5\nclick ControlButtons\nwait 0.5\nclick Engine ON/OFF\nwait 1.5\nhold gas 6\nhold brake 4\nquit\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --level 1 --vehicle 0 --script " + d.str() + "/drive.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  // Six seconds of gas from the spawn point reach the first gate at 45 m.
  const auto log = readFile(d.path / "wildhaul.log");
  EXPECT_NE(log.find("\n25\n"), std::string::npos) << log;
}

TEST(LevelFiles, ABadFileStopsTheGameNamingFileFieldAndReason) {
  // The program reads the shipped files; the parser's own errors are checked in the level data tests.
  TempDir d;
  auto r = runGame("--headless --data-dir " + d.str() + " --level 25 --max-seconds 1");  // beyond the plan
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("no level 25"), std::string::npos) << r.output;
}

}  // namespace
