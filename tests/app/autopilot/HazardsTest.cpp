// The driver's hazard abilities in small levels with the real vehicles: it bends round water inside a bend and
// round a fallen stone, with the controls a player has.
#include <gtest/gtest.h>

#include "app/lib/Autopilot.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/Checkpoint.h"
#include "packages/localization/Localization.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

// North 90 m, then east: the straight run from the first gate to the second cuts the bend, over the water.
const char* kBend = R"({
  "name": "Bend", "level": 3,
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -10], "to": [0, 90], "width": 12}, {"from": [0, 90], "to": [90, 90], "width": 12}],
  "water": [{"position": [22, 0.4, 58], "size": [26, 2.4, 30]}],
  "obstacles": [{"position": [70, 0.6, 90], "size": [1.2, 1.2, 1.2]}],
  "checkpoints": {"points": [{"position": [0, 2, 30], "size": [12, 4, 2]}, {"position": [40, 2, 90], "size": [2, 4, 12], "yaw": 90},
                             {"position": [85, 2, 90], "size": [2, 4, 12], "yaw": 90}]},
  "destination": {"position": [0, 0, 60], "zoneSize": [4.6, 3, 12],
                  "counters": [[0, 1, 0], [-0.7, 1, -2.2], [0.7, 1, -2.2], [-0.7, 1, 2.2], [0.7, 1, 2.2]]}
})";

class DriverHazards : public test::LevelFixture {};

TEST_F(DriverHazards, BendsRoundWaterInsideABendAndRoundAStoneOnTheRoad) {
  Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
  Object& pilot = engine.createObject("Autopilot");
  engine.dontDestroyOnLoad(pilot);
  pilot.addComponent<Autopilot>().afterLevel = Autopilot::AfterLevel::Stay;
  auto& gc = loadLevel(3, kBend);
  Object* stone = nullptr;
  for (Object* o : engine.findAllWithTag("obs")) stone = o;
  ASSERT_TRUE(stone);
  const Vec3 stoneAt = stone->transform().position();

  float closestToWater = 1e9f;
  for (int i = 0; i < 50 * 90 && gc.checkPointParent->CPIndex < 3; ++i) {
    engine.step(0.02);
    ASSERT_NE(gc.currentState, State::isGameOver) << "lost at frame " << i;
    if (Object* truck = gc.playerRef.get()) {
      const Vec3 p = truck->transform().position();
      // The water's near edge is x = 9 between z = 43 and 73; record how close the truck came.
      if (p.z > 43 && p.z < 73) closestToWater = std::min(closestToWater, 9 - p.x);
    }
  }
  EXPECT_EQ(gc.checkPointParent->CPIndex, 3) << "every gate passed";
  EXPECT_FALSE(engine.log().contains("collision with water"));
  EXPECT_GT(closestToWater, 1.0f) << "kept a bank's width from the water";
  EXPECT_LT(glm::length(stone->transform().position() - stoneAt), 0.01f) << "the stone was never touched";
}

}  // namespace
