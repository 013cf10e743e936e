// The menu's level list reached as a player would: scrolled by a finger, the wheel or the keys to any of its 14
// entries; a locked entry shows its lock and says how to open it.
#include <gtest/gtest.h>

#include "packages/localization/LocalizedText.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using namespace wh::test;

namespace {

struct LevelList : ::testing::Test {
  GameWalk w;
  void openList(int cleared) {
    w.store->setInt("FirstTime", 1);  // not a first run: the stored progress stands
    w.store->setInt("LevelsCleared", cleared);
    w.engine.loadSceneNow(0);
    ASSERT_TRUE(w.runUntil([&] { return w.shown("PlayButton") && !w.shown("StartLoadingPanel"); }));
    ASSERT_TRUE(w.tap("PlayButton"));
    w.run(1.2);  // the list's own slide to the highest unlocked level
  }
};

TEST_F(LevelList, ADragReachesTheLastEntryAndItsTapPlaysIt) {
  openList(14);
  for (int i = 0; i < 4; ++i) w.drag({50, 230}, {750, 230}, 0.3);  // back to the start first
  EXPECT_FALSE(w.reachableButtons().count("Level14"));
  EXPECT_TRUE(w.reachableButtons().count("Level1"));
  for (int i = 0; i < 3; ++i) w.drag({750, 230}, {50, 230}, 0.3);
  EXPECT_TRUE(w.reachableButtons().count("Level14")) << "the list's end is in view";
  EXPECT_FALSE(w.shown("ShowroomScreen")) << "a drag is not a tap on the entry it started on";
  ASSERT_TRUE(w.tap("Level14"));
  w.run(0.1);
  EXPECT_EQ(w.store->getInt("LoadLevel"), 14);
}

TEST_F(LevelList, TheWheelAndTheArrowKeysScrollToo) {
  openList(14);
  for (int i = 0; i < 4; ++i) w.drag({50, 230}, {750, 230}, 0.3);
  Pointer mouse;
  mouse.wheel(drawnElements(w.engine), {400, 230}, -30);  // many notches toward the end
  w.run(0.1);
  EXPECT_TRUE(w.reachableButtons().count("Level14"));

  // From the start again, by keys alone: the focus walks the entries and the list follows it.
  for (int i = 0; i < 4; ++i) w.drag({50, 230}, {750, 230}, 0.3);
  EXPECT_FALSE(w.reachableButtons().count("Level14"));
  auto& focus = w.engine.createObject("Focus").addComponent<FocusNavigator>();
  w.key(Key::Right);
  for (int i = 0; i < 20 && (!focus.focused() || focus.focused()->gameObject().name() != "Level14"); ++i)
    w.key(Key::Right);
  ASSERT_TRUE(focus.focused());
  EXPECT_EQ(focus.focused()->gameObject().name(), "Level14");
  w.run(0.1);
  EXPECT_TRUE(w.reachableButtons().count("Level14"));
  w.key(Key::Return);
  w.run(0.1);
  EXPECT_EQ(w.store->getInt("LoadLevel"), 14);
}

TEST_F(LevelList, ALockedEntryShowsItsLockAndATapSaysHowToOpenIt) {
  openList(1);
  Object* lock = nullptr;
  for (Object* o : w.engine.liveObjects())
    if (o->name() == "Lock" && o->parent() && o->parent()->name() == "Level2") lock = o;
  ASSERT_TRUE(lock);
  EXPECT_TRUE(lock->getComponent<Image>()->isActiveAndEnabled()) << "level 2 is locked";
  EXPECT_FALSE(w.shown("LockedNotice"));
  tapAt(w.engine, {40 + 150 + 60, 230});  // the middle of Level2 as laid out
  w.run(0.1);
  EXPECT_TRUE(w.shown("LockedNotice"));
  EXPECT_EQ(w.store->getInt("LoadLevel"), 0) << "nothing else happens";
  EXPECT_TRUE(w.shown("LevelScreen"));
  w.run(2.2);
  EXPECT_FALSE(w.shown("LockedNotice")) << "the notice goes by itself";
}

}  // namespace

namespace {

TEST(LevelList2, TheSecondMenusLockSaysHowToOpenItsLevel) {
  GameWalk w;
  startUpMenu = "MainMenu1";
  w.engine.loadSceneNow(0);
  ASSERT_TRUE(w.runUntil([&] { return w.shown("PlayButton") && !w.shown("StartLoadingPanel"); }));
  ASSERT_TRUE(w.tap("PlayButton"));
  w.run(0.1);
  EXPECT_FALSE(w.shown("LockedNotice"));
  tapAt(w.engine, {145 + 45, 70 + 40});  // the middle of Level2's tile, under its lock
  w.run(0.1);
  EXPECT_TRUE(w.shown("LockedNotice"));
  EXPECT_FALSE(w.shown("Level2Selected")) << "the locked level is not chosen";
}

}  // namespace

namespace {

// The line under the list says what the marked level asks: the highest unlocked one as the list opens.
TEST_F(LevelList, TheObjectiveLineShowsTheMarkedLevelsObjective) {
  for (int cleared : {1, 7, 14}) {
    SCOPED_TRACE(cleared);
    openList(cleared);
    Object* line = w.engine.find("ObjectiveLine");
    ASSERT_TRUE(line && line->activeInHierarchy());
    EXPECT_EQ(line->getComponent<LocalizedText>()->term, "levels.objective_" + std::to_string(cleared));
    EXPECT_FALSE(line->getComponent<Text>()->text.empty());
    EXPECT_NE(line->getComponent<Text>()->text, "levels.objective_" + std::to_string(cleared))
        << "a phrase, not its key";
  }
}

}  // namespace
