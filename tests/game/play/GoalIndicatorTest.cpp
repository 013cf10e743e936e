/*
 * Checks the pointer that tells the driver where to go: an arrow, a distance in metres, a unit
 * label and a hint that time is running short. The first test feeds the two static rules tables of
 * inputs with no level loaded. The second drives a loaded level with the gas held down and reads
 * the HUD objects back by name, from before the start, through the gates, to the bay. Its stages
 * build on one another, so their order matters.
 */
#include "game/play/GoalIndicator.h"

#include <gtest/gtest.h>

#include "game/mission/FinalDestination.h"
#include "game/play/Checkpoint.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

TEST(GoalIndicatorRules, ArrowPointsTheWayAndTheHintWeighsTimeAgainstDistance) {
  struct Arrow {
    float side, ahead;
    const char* arrow;
  };
  // The last two rows are slightly off axis and must still snap to the nearest of the eight
  // arrows: {1, 10} is about 6 degrees right of straight ahead, and {-0.1, -10} lies just beside
  // straight back, where the angle wraps round.
  for (const Arrow& c :
       {Arrow{0, 10, "↑"}, Arrow{10, 10, "↗"}, Arrow{10, 0, "→"}, Arrow{10, -10, "↘"}, Arrow{0, -10, "↓"},
        Arrow{-10, -10, "↙"}, Arrow{-10, 0, "←"}, Arrow{-10, 10, "↖"}, Arrow{1, 10, "↑"}, Arrow{-0.1f, -10, "↓"}})
    EXPECT_STREQ(GoalIndicator::arrowFor(c.side, c.ahead), c.arrow) << c.side << ", " << c.ahead;
  struct Hint {
    float distance, speed, left;
    bool shortOfTime;
  };
  // 200 m at 10 m/s takes 20 s, so 19 s left is short and 21 s is not. At 0.2 m/s the trip would
  // take 1000 s, yet a vehicle that barely moves gets no hint, and neither does one already at the
  // goal.
  for (const Hint& c :
       {Hint{200, 10, 19, true}, Hint{200, 10, 21, false}, Hint{200, 0.2f, 5, false}, Hint{0, 10, 0.5f, false}})
    EXPECT_EQ(GoalIndicator::timeIsShort(c.distance, c.speed, c.left, 1.0f), c.shortOfTime)
        << c.distance << " m at " << c.speed << " m/s with " << c.left << " s";
}

class GoalHud : public test::LevelFixture {
 protected:
  Object& object(const std::string& name) {
    for (Object* o : engine.liveObjects())
      if (o->name() == name) return *o;
    throw std::runtime_error("no " + name);
  }
  std::string shown() { return object("GoalDistance").getComponent<Text>()->text; }
  // The text reads like "↑ 20", so the number starts after the first space. On an empty text
  // std::stoi throws, so call this only once the drive shows a distance.
  int metres() { return std::stoi(shown().substr(shown().find(' ') + 1)); }
};

TEST_F(GoalHud, PointsAtTheNextGateThenTheBayAndHintsWhenTimeIsShort) {
  auto& gc = loadLevel(3);
  engine.runFor(0.5);
  EXPECT_TRUE(shown().empty()) << "no distance before the drive";
  EXPECT_FALSE(object("GoalUnit").activeSelf()) << "and no bare unit beside it";
  startPlaying(gc);
  engine.runFor(1);
  ASSERT_FALSE(shown().empty());
  EXPECT_TRUE(object("GoalUnit").activeSelf());
  EXPECT_EQ(shown().substr(0, shown().find(' ')), "↑") << shown();
  EXPECT_NEAR(metres(), 20, 2) << "the first gate is 20 m ahead of the spawn";
  EXPECT_FALSE(object("GoalHint").activeSelf());

  // The gas held down through the input layer, as the window feeds a key.
  engine.input().setKeyHeld(Key::Up, true);
  int before = metres(), least = before;
  bool passed = false;
  for (int i = 0; i < 400 && !passed; ++i) {
    engine.step(0.02);
    const int now = metres();
    // Distance shrinks towards a gate and jumps up when the goal changes. With a least of 4, a
    // reading of 20 exceeds 9 and counts as passed, while a wobble of a metre or two does not.
    passed = now > least + 5;  // the gate was taken: the next one is farther
    least = std::min(least, now);
  }
  EXPECT_TRUE(passed) << "the pointer moves on to the second gate";
  EXPECT_EQ(gc.checkPointParent->CPIndex, 1);
  EXPECT_LT(least, 6);

  // Still on the gas: with a second left the gate is out of reach at this speed, with minutes it is not.
  gc.presentLevelTimer = 1;
  engine.step(0.02);
  EXPECT_TRUE(object("GoalHint").activeSelf());
  gc.presentLevelTimer = 200;
  engine.step(0.02);
  EXPECT_FALSE(object("GoalHint").activeSelf());

  // Past the last gate the bay at the road's end is the objective.
  const auto& gates = gc.checkPointParent->CPArray;
  // CPIndex equals the number of gates once the last is taken. The step limit, 30 s of game time,
  // keeps a stuck vehicle from looping for ever.
  for (int i = 0; i < 1500 && gc.checkPointParent->CPIndex < static_cast<int>(gates.size()); ++i) engine.step(0.02);
  ASSERT_EQ(gc.checkPointParent->CPIndex, static_cast<int>(gates.size()));
  engine.step(0.02);
  const Vec3 bay = engine.findObjectOfType<FinalDestination>()->transform().position();
  const Vec3 at = gc.playerRef->transform().position();
  EXPECT_NEAR(metres(), std::hypot(bay.x - at.x, bay.z - at.z), 1.0) << shown();
  EXPECT_EQ(shown().substr(0, shown().find(' ')), "↑") << shown();
  engine.input().setKeyHeld(Key::Up, false);
}

}  // namespace
