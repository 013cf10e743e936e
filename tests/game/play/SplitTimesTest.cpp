/*
 * Checks split times at three depths: the text and stored form as plain function calls, the split
 * shown on screen while a vehicle drives a level, and the stored best across whole program runs.
 * The level test plants a best in the store before loading, then reads the text that each gate
 * brings up. The program test takes its first run as the yardstick and rewrites the stored best
 * between runs, so the order of its runs matters.
 */
#include "game/play/SplitTimes.h"

#include <gtest/gtest.h>

#include "game/play/Checkpoint.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/Run.h"

using namespace wh;

namespace {

TEST(SplitTimesRules, TextAndStoredFormRoundTrip) {
  EXPECT_EQ(SplitTimes::describe(25.44f, -1), "0:25.4");
  // The bracket is this run minus the best: 65.0 - 66.25 = -1.25, shown as -1.2, so a minus means
  // ahead. The -1 passed above stands for no best and gives no bracket.
  EXPECT_EQ(SplitTimes::describe(65.0f, 66.25f), "1:05.0 (-1.2)");
  EXPECT_EQ(SplitTimes::describe(8.0f, 7.5f), "0:08.0 (+0.5)");
  EXPECT_EQ(SplitTimes::parse("7.94,14.34"), (std::vector<float>{7.94f, 14.34f}));
  // One bad entry empties the whole list: "1,-2" gives nothing, not {1}.
  for (const char* bad : {"7.94,,1", "x", "1,-2", "1,nan", "1;2"}) EXPECT_TRUE(SplitTimes::parse(bad).empty()) << bad;
}

class Splits : public test::LevelFixture {};

TEST_F(Splits, EachGateShowsItsSplitAgainstTheStoredBest) {
  store->setString(SplitTimes::storeKey(3), "0.5,60,61,62");  // a best far ahead at gate 1, far behind at gate 2
  auto& gc = loadLevel(3);
  startPlaying(gc);
  engine.input().setKeyHeld(Key::Up, true);  // the gas, through the input layer
  const Text* shown = nullptr;
  for (Object* o : engine.liveObjects())
    if (o->name() == "SplitTime") shown = o->getComponent<Text>();
  ASSERT_TRUE(shown);
  std::vector<std::string> texts;
  // 1500 steps of 0.02 s end the drive at 30 s, so a second gate reached here is well ahead of its
  // stored 60.
  for (int i = 0; i < 1500 && texts.size() < 2; ++i) {
    engine.step(0.02);
    // A split stays on screen for many frames; only a text that differs from the last one recorded
    // is added.
    if (!shown->text.empty() && (texts.empty() || texts.back() != shown->text)) texts.push_back(shown->text);
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find("(+"), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("(-"), std::string::npos) << texts[1];
  EXPECT_EQ(gc.checkPointParent->CPIndex, 2);
  engine.input().setKeyHeld(Key::Up, false);
}

// Through the program: a cleared run's splits are kept, a slower run leaves a better best alone, a faster one
// replaces it.
TEST(SplitTimesProgram, TheBestClearedRunIsKept) {
  using namespace wh::test;
  TempDir d;
  const std::string run = "--headless --data-dir " + d.str() + " --level 1 --vehicle 0 --autoplay --max-seconds 90";
  ASSERT_EQ(runGame(run).status, 0);
  const auto db = d.path / "settings.db";
  const auto first = SplitTimes::parse(storedValue(db, SplitTimes::storeKey(1)));
  ASSERT_FALSE(first.empty());
  for (size_t i = 1; i < first.size(); ++i) EXPECT_GT(first[i], first[i - 1]);

  // UPDATE changes an existing row and inserts none, so this works only after the first run has
  // stored its splits.
  auto setText = [&](const std::string& text) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    const std::string sql = "UPDATE prefs SET value = '" + text + "' WHERE key = '" + SplitTimes::storeKey(1) + "'";
    EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
  };
  std::string faster;
  // One second per gate, "1,2,3,...", with as many entries as the real run had.
  for (size_t i = 0; i < first.size(); ++i) faster += (i ? "," : "") + std::to_string(i + 1);
  setText(faster);
  ASSERT_EQ(runGame(run).status, 0);
  EXPECT_EQ(storedValue(db, SplitTimes::storeKey(1)), faster) << "a slower run leaves the best alone";

  std::string slower;
  // 100 s per gate cannot be matched by a run capped at 90 s. The final check expects exactly the
  // first run's splits, so it also needs the autoplay run to repeat itself.
  for (size_t i = 0; i < first.size(); ++i) slower += (i ? "," : "") + std::to_string(100 * (i + 1));
  setText(slower);
  ASSERT_EQ(runGame(run).status, 0);
  EXPECT_EQ(SplitTimes::parse(storedValue(db, SplitTimes::storeKey(1))), first) << "a faster run becomes the best";
}

}  // namespace
