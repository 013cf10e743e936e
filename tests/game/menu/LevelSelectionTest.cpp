// The level list: unlocked entries, the marker, the scrolled list, and the choice handed on as "LoadLevel".
#include <string>

#include "tests/game/menu/MenuFixture.h"

using namespace wh;
using namespace wh::test;

namespace {

struct LevelSelectionTest : MenuFixture {
  // Stores the progress before opening, so the menu starts from these values. Clearing N levels
  // stands for N unlocked entries, the highest at index N - 1.
  MainMenuScript& openWith(int levelsCleared) {
    set("FirstTime", 1);
    set("Vehicle 0", 1);
    set("LevelsCleared", levelsCleared);
    return openAndWait();
  }
  float cameraX() { return menu().cameraa->transform().position().x; }
};

TEST_F(LevelSelectionTest, UnlockedEntriesFollowLevelsClearedAndTheListScrollsToTheHighest) {
  struct Case {
    int cleared;
    float listX;  // where the list's content is after the 1 s slide
  };
  // The expected offset follows 300 - 150 * cleared, held at 0 or below: 1 would give 150 and
  // stays at 0, 2 gives 0, 3 gives -150 and 10 gives -1200.
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, -150}, Case{10, -1200}}) {
    SCOPED_TRACE(c.cleared);
    MainMenuScript& m = openWith(c.cleared);
    // Emptied so that the line looked for below comes from this click, not from an earlier case.
    engine.log().clear();
    ASSERT_TRUE(click("PlayButton"));
    EXPECT_TRUE(logged("levels cleared" + std::to_string(c.cleared)));
    for (int i = 0; i < kMenuLevelCount; ++i) {
      EXPECT_EQ(m.levelObjects[i]->interactable, i < c.cleared) << i;
      EXPECT_EQ(m.selectedTextures[i]->activeSelf(), i == c.cleared - 1) << i;
    }
    EXPECT_EQ(m.selectedLevel, c.cleared - 1);
    // Must outlast the 1 s slide, or the position is read halfway.
    run(1.1);
    EXPECT_NEAR(m.scrollContent->transform().position().x, c.listX, 1e-3);
    // The entries move with the content.
    EXPECT_NEAR(object("Level1").getComponent<Button>()->rect.x, 40 + c.listX, 1e-3);
  }
}

TEST_F(LevelSelectionTest, ADamagedCountUnlocksTheListAndNothingBeyond) {
  // 99 is more than the list holds, so index 98 would be out of range; the mark has to stop at the
  // last entry.
  MainMenuScript& m = openWith(99);
  ASSERT_TRUE(click("PlayButton"));
  for (auto& b : m.levelObjects) EXPECT_TRUE(b->interactable);
  EXPECT_EQ(m.selectedLevel, kMenuLevelCount - 1);
  EXPECT_TRUE(m.selectedTextures.back()->activeSelf());
  run(1.1);
  EXPECT_NEAR(m.scrollContent->transform().position().x, 300 - 150 * kMenuLevelCount, 1e-3)
      << "the last entry in view, not the list scrolled away";
}

TEST_F(LevelSelectionTest, ChoosingAnEntryHandsItOnAndOpensTheShowroomAtTheFirstVehicle) {
  set("firstTimeUser", 2);
  MainMenuScript& m = openWith(5);
  ASSERT_TRUE(click("PlayButton"));
  ASSERT_TRUE(click("Level5"));
  // The stored level counts from 1 while selectedLevel counts from 0, hence 5 here and 4 below.
  EXPECT_EQ(get("LoadLevel"), 5);
  EXPECT_EQ(m.selectedLevel, 4);
  EXPECT_TRUE(m.selectedTextures[4]->activeSelf());
  EXPECT_FALSE(m.selectedTextures[3]->activeSelf());
  EXPECT_EQ(m.currentState, Screen::VehicleSelectionScreen);
  EXPECT_FALSE(shown("LevelScreen"));
  EXPECT_TRUE(shown("ShowroomScreen"));
  EXPECT_EQ(m.vehicleNameText->text, m.vehicleNames[0]);
  EXPECT_EQ(m.TotalGarageGameCoins->text, std::to_string(get("Cash")));
  // The long form goes with the stored firstTimeUser of 2; the next test does not set it and gets
  // SelectLevel_1.
  EXPECT_TRUE(sent("SelectLevel_5_5"));
  const Vec3 first = m.FirstTruckPosition->transform().position();
  EXPECT_NEAR(glm::distance(m.cameraa->transform().position(), first), 0, 1e-4);

  // Back in the list and a level chosen again: the showroom starts over at the first vehicle, so that play
  // drives the vehicle whose details are shown.
  ASSERT_TRUE(click("ShowroomNext"));
  // Two steps leave counter and camera away from the first vehicle, so the reset after Level2 can
  // be seen.
  ASSERT_TRUE(click("ShowroomNext"));
  ASSERT_TRUE(click("ShowroomBack"));
  ASSERT_TRUE(click("Level2"));
  EXPECT_EQ(m.vehicleCounter, 0);
  EXPECT_EQ(m.point, 0);
  // Long enough for a slide left over from the steps to carry the camera off the first position.
  run(1.2);
  EXPECT_NEAR(glm::distance(m.cameraa->transform().position(), first), 0, 1e-4) << "no slide left running";
}

TEST_F(LevelSelectionTest, ANewPlayersEventHasTheShortForm) {
  openWith(1);
  ASSERT_TRUE(click("PlayButton"));
  ASSERT_TRUE(click("Level1"));
  EXPECT_TRUE(sent("SelectLevel_1"));
}

TEST_F(LevelSelectionTest, ThePlayButtonTakesTheHighestUnlockedLevelAndBackGoesHome) {
  MainMenuScript& m = openWith(6);
  ASSERT_TRUE(click("PlayButton"));
  // Moves the mark off the highest entry, so that the 6 stored below cannot come from the mark.
  ASSERT_TRUE(click("Level2"));
  ASSERT_TRUE(click("ShowroomBack"));
  ASSERT_TRUE(click("LevelsPlay"));
  EXPECT_EQ(get("LoadLevel"), 6) << "whatever level is marked";
  EXPECT_EQ(m.currentState, Screen::VehicleSelectionScreen);
  EXPECT_EQ(m.vehicleNameText->text, m.vehicleNames[0]);

  ASSERT_TRUE(click("ShowroomBack"));
  ASSERT_TRUE(click("LevelsBack"));
  EXPECT_EQ(m.currentState, Screen::PlayScreen);
  EXPECT_TRUE(shown("PlayScreen"));
  EXPECT_NEAR(glm::distance(m.cameraa->transform().position(), m.OriginalPosition->transform().position()), 0, 1e-4);

  engine.log().clear();
  // Options 0 and 1 are play and back in the second menu's tests; here 2 is refused with a log
  // line and the screen stays.
  m.levelScreenOption(2);
  EXPECT_TRUE(logged("Invalid entry in level screen options"));
  EXPECT_EQ(m.currentState, Screen::PlayScreen);
}

}  // namespace
