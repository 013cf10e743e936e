// The whole-game driver in the main menu: into the highest unlocked level with the next vehicle bought when the
// cash allows, and the end of the run where a level is not available yet, the game is played through, or the
// same level keeps being lost.
#include <gtest/gtest.h>

#include "app/lib/Autopilot.h"
#include "tests/game/menu/MenuFixture.h"

using namespace wh;

namespace {

class WholeGameMenu : public test::MenuFixture {
 protected:
  Autopilot& pilot() {
    Object& holder = engine.createObject("Autopilot");
    engine.dontDestroyOnLoad(holder);
    Autopilot& p = holder.addComponent<Autopilot>();
    p.playWholeGame();
    return p;
  }
  // Frames until the run quits or `object` shows up, for at most `seconds`.
  void until(const std::string& object, double seconds) {
    for (int i = 0; i < seconds / 0.02 && !engine.app().quitRequested() && !engine.find(object); ++i) frame();
  }
};

TEST_F(WholeGameMenu, IntoTheHighestUnlockedLevelWithTheNextVehicleBoughtWhenTheCashAllows) {
  set("LevelsCleared", 3);  // the fixture has levels 1 and 3
  set("Cash", 2000);
  set("Vehicle 0", 1);
  open();
  pilot();
  until("Level 3 scene", 30);
  EXPECT_NE(engine.find("Level 3 scene"), nullptr);
  EXPECT_FALSE(engine.app().quitRequested());
  EXPECT_EQ(get("Vehicle 1"), 1);
  EXPECT_EQ(get("SelectedVehicle"), 1);
  EXPECT_EQ(get("Cash"), 500);
}

struct RunEnd {
  const char* name;
  int unlocked;    // "LevelsCleared"
  bool completed;  // a level without a next level was cleared
  int losses;      // of level 3, in a row
  const char* phase;
};
void PrintTo(const RunEnd& c, std::ostream* os) { *os << c.name; }

class WholeGameEnd : public WholeGameMenu, public ::testing::WithParamInterface<RunEnd> {};

TEST_P(WholeGameEnd, TheRunEndsInTheMenu) {
  const RunEnd& c = GetParam();
  set("LevelsCleared", c.unlocked);
  open();
  Autopilot& p = pilot();
  p.journey = {3, c.losses, c.completed};
  until("Level 3 scene", 30);
  EXPECT_TRUE(engine.app().quitRequested());
  EXPECT_EQ(engine.find("Level 3 scene"), nullptr);
  EXPECT_EQ(p.phase(), c.phase);
}

INSTANTIATE_TEST_SUITE_P(
    Autopilot, WholeGameEnd,
    ::testing::Values(RunEnd{"level 2 is not there", 2, false, 0,
                             "the whole game ends: the next level is not available yet"},
                      RunEnd{"played through", 3, true, 0, "the whole game ends: every level is played"},
                      RunEnd{"lost three times", 3, false, 3, "the whole game ends: level 3 was lost 3 times"}));

}  // namespace
