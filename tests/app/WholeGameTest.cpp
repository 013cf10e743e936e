// The whole game from a fresh save, played by the built-in driver as a player would: the menu, the highest
// unlocked level, the next vehicle bought when the cash allows, home, and round again, until a level is not
// available yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "content/levels/LevelData.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

// The levels cleared, in the order of their "Level_Complete_" events (the long form carries "_" + progress).
std::vector<int> clearedInOrder(const std::string& jsonl) {
  std::vector<int> out;
  static const std::regex clear(R"rx("event":"Level_Complete_(\d+)(_\d+)?")rx");
  for (auto it = std::sregex_iterator(jsonl.begin(), jsonl.end(), clear); it != std::sregex_iterator(); ++it)
    out.push_back(std::stoi((*it)[1]));
  return out;
}

TEST(WholeGame, AFreshSaveClearsTheLevelsInOrderAndStopsWhereTheNextIsNotThereYet) {
  TempDir d;
  auto r = runGame("--headless --data-dir " + d.str() + " --autoplay --max-seconds 900 --seed 3");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto cleared = clearedInOrder(readFile(d.path / "analytics.jsonl"));
  ASSERT_GE(cleared.size(), 4u);
  for (size_t i = 0; i < cleared.size(); ++i) EXPECT_EQ(cleared[i], static_cast<int>(i) + 1) << "clear " << i;
  const auto db = d.path / "settings.db";
  EXPECT_EQ(storedValue(db, "LevelsCleared"), std::to_string(std::min<int>(static_cast<int>(cleared.size()) + 1, 14)));
  EXPECT_EQ(storedValue(db, "Vehicle 1"), "1") << "the next vehicle is bought once the cash allows";

  const std::string log = readFile(d.path / "wildhaul.log");
  const int next = cleared.back() + 1;
  if (!std::filesystem::exists(wh::levelFilePath(next))) {
    // The menu says so, and the run ends there instead of playing the last level for ever.
    EXPECT_NE(log.find("\nLevel " + std::to_string(next) + " cannot be loaded: there is no such level scene\n"),
              std::string::npos);
    EXPECT_NE(log.find("\nAutopilot: reading the notice\n"), std::string::npos) << "the menu's notice is up";
    EXPECT_NE(log.find("\nAutopilot: the whole game ends: the next level is not available yet\n"), std::string::npos)
        << log;
  }
}

}  // namespace
