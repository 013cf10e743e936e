// The chevron on the road ahead of the vehicle points where the HUD's arrow points: the next gate, then the bay.
#include <gtest/gtest.h>

#include "content/levels/LevelParts.h"
#include "engine/Render.h"
#include "game/play/Checkpoint.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

class GoalPointer : public test::LevelFixture {};

TEST_F(GoalPointer, LiesOnTheRoadAheadOfTheVehicleTowardsTheNextGate) {
  auto& gc = loadLevel(1);
  startPlaying(gc);
  engine.runFor(1.0);
  Object* player = engine.findWithTag("Player");
  Object* arrow = engine.find("GoalArrow");
  ASSERT_TRUE(player && arrow);
  EXPECT_TRUE(arrow->activeInHierarchy());
  const Vec3 at = player->transform().position(), p = arrow->transform().position();
  EXPECT_NEAR(p.y, kGroundPaintTop, 0.01f) << "painted on the road";
  EXPECT_GT(p.z - at.z, 12) << "ahead of the vehicle, past its cab";
  EXPECT_NEAR(p.x, at.x, 1.0f) << "the first gate is straight ahead";

  // Every gate passed: the bay, straight ahead too, and out of the way once the vehicle is near it.
  gc.checkPointParent->CPIndex = static_cast<int>(gc.checkPointParent->CPArray.size());
  engine.runFor(0.5);
  EXPECT_TRUE(arrow->activeInHierarchy());
  player->transform().setPosition({0, 1.2f, 90});
  engine.runFor(0.1);
  EXPECT_FALSE(arrow->activeInHierarchy()) << "the bay's own markers show from here";
  // A goal behind the vehicle: no chevron where the chase camera is.
  player->transform().setPosition({0, 1.2f, 140});
  engine.runFor(0.1);
  EXPECT_FALSE(arrow->activeInHierarchy());
}

}  // namespace
