// The whole game from a fresh save, played by the built-in driver as a player would: the menu, the highest
// unlocked level, the next vehicle bought when the cash allows, home, and round again. With every level file up to
// 15 there, that is 1 to 14 from the level list, 15 from the next button on 14 (progress stops at 14), and the end;
// otherwise the run stops at the first level that is not there yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "tests/support/Run.h"

using namespace wh::test;
namespace fs = std::filesystem;

namespace {

constexpr int kLastLevel = 15;      // the last level the game leads to by play
constexpr int kProgressStops = 14;  // "LevelsCleared" never goes higher

// The levels cleared, in the order of their "Level_Complete_" events (the long form carries "_" + progress).
std::vector<int> clearedInOrder(const std::string& jsonl) {
  std::vector<int> out;
  static const std::regex clear(R"rx("event":"Level_Complete_(\d+)(_\d+)?")rx");
  for (auto it = std::sregex_iterator(jsonl.begin(), jsonl.end(), clear); it != std::sregex_iterator(); ++it)
    out.push_back(std::stoi((*it)[1]));
  return out;
}

bool hasEvent(const std::string& jsonl, const std::string& name) {
  return std::regex_search(jsonl, std::regex("\"event\":\"" + name + "(_\\d+)?\""));
}

std::string tail(const std::string& log) { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); }

// The first of levels 1 to 15 without a file under `levels`; 0 when all are there.
int firstMissingLevel(const fs::path& levels) {
  for (int n = 1; n <= kLastLevel; ++n)
    if (!fs::exists(levels / ("level" + std::to_string(n) + ".json"))) return n;
  return 0;
}

// Plays the whole game with the levels under `assets` and checks how far it got.
void playWholeGame(const fs::path& assets) {
  const int missing = firstMissingLevel(assets / "levels");
  const int last = missing ? missing - 1 : kLastLevel;
  ASSERT_GE(last, 4);
  TempDir d;
  // The run ends by itself; the limit only catches a driver that goes round for ever.
  auto r = runGame("--headless --assets-dir " + assets.string() + " --data-dir " + d.str() +
                   " --autoplay --max-seconds " + std::to_string(400 * last) + " --seed 3");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string analytics = readFile(d.path / "analytics.jsonl");
  const std::string log = readFile(d.path / "wildhaul.log");
  std::vector<int> expected;
  for (int n = 1; n <= last; ++n) expected.push_back(n);
  EXPECT_EQ(clearedInOrder(analytics), expected) << tail(log);
  const auto db = d.path / "settings.db";
  EXPECT_EQ(storedValue(db, "LevelsCleared"), std::to_string(std::min(last + 1, kProgressStops)));
  EXPECT_EQ(storedValue(db, "Vehicle 1"), "1") << "the next vehicle is bought once the cash allows";

  if (missing) {
    // The menu says so, and the run ends there instead of playing the last level for ever.
    EXPECT_NE(log.find("\nLevel " + std::to_string(missing) + " cannot be loaded: there is no such level scene\n"),
              std::string::npos);
    EXPECT_NE(log.find("\nAutopilot: reading the notice\n"), std::string::npos) << "the menu's notice is up";
    EXPECT_NE(log.find("\nAutopilot: the whole game ends: the next level is not available yet\n"), std::string::npos)
        << tail(log);
    return;
  }
  // 15 is not in the level list: it comes from the next button on 14, and has none itself.
  EXPECT_TRUE(hasEvent(analytics, "Level_Complete_Next_14")) << "level 15 is reached by the next button on 14";
  EXPECT_FALSE(hasEvent(analytics, "SelectLevel_15")) << "level 15 is never chosen from the list";
  EXPECT_FALSE(hasEvent(analytics, "Level_Complete_Next_15")) << "level 15 has no next button";
  EXPECT_NE(log.find("\nAutopilot: level 15 cleared with "), std::string::npos) << "the driver reports level 15 too";
  EXPECT_NE(log.find("\nAutopilot: the whole game ends: every level is played\n"), std::string::npos) << tail(log);
}

TEST(WholeGame, AFreshSaveClearsOneToFifteenInOrderOrStopsWhereTheNextIsNotThereYet) {
  playWholeGame(WILDHAUL_ASSETS_DIR);
}

// The way to the end, before every level is built: a level not there yet is stood in for by a copy of the one
// before it under its own number, so the run's logic from 14 on (the next button, progress held at 14, the end
// after 15) is played today.
TEST(WholeGame, WithStandInsForLevelsNotBuiltYetTheRunGoesThroughFifteenToTheEnd) {
  const fs::path real = WILDHAUL_ASSETS_DIR;
  if (!firstMissingLevel(real / "levels")) GTEST_SKIP() << "every level up to 15 is built: the test above plays them";
  TempDir d;
  const fs::path assets = d.path / "assets";
  fs::copy(real, assets, fs::copy_options::recursive);
  for (int n = 2; n <= kLastLevel; ++n) {
    const fs::path file = assets / "levels" / ("level" + std::to_string(n) + ".json");
    if (fs::exists(file)) continue;
    std::ifstream in(assets / "levels" / ("level" + std::to_string(n - 1) + ".json"));
    auto level = nlohmann::json::parse(in);
    level["level"] = n;
    level["name"] = "Stand-in " + std::to_string(n);
    std::ofstream(file) << level.dump(2);
  }
  playWholeGame(assets);
}

}  // namespace
