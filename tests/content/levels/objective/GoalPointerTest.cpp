// The chevron on the road ahead of the vehicle points where the HUD's arrow points: the next gate, then the bay;
// the screen arrow beside the minimap turns with it, counted from the vehicle's heading.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/levels/LevelParts.h"
#include "content/levels/objective/ObjectiveBuilder.h"
#include "engine/Render.h"
#include "engine/ui/UI.h"
#include "game/play/Checkpoint.h"
#include "game/vehicle/lookAtDest.h"
#include "packages/terrain/TerrainCollider.h"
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

namespace {

// Degrees from -180 to 180.
float signedAngle(float degrees) { return std::remainder(degrees, 360.0f); }

// Where the goal lies seen from the vehicle: degrees to the right of straight ahead.
float bearing(const Object& vehicle, const Object& goal) {
  const Vec3 to = goal.transform().position() - vehicle.transform().position();
  return signedAngle(glm::degrees(std::atan2(to.x, to.z)) - vehicle.transform().yaw());
}

TEST_F(GoalPointer, TheScreenArrowTurnsAsTheDriverTurnsTowardsOrAwayFromTheGoal) {
  auto& gc = loadLevel(1);
  startPlaying(gc);
  engine.runFor(1.0);
  Object* player = engine.findWithTag("Player");
  Object* screen = engine.find("GoalScreenArrow");
  ASSERT_TRUE(player && screen);
  ASSERT_TRUE(screen->activeInHierarchy());
  auto* image = screen->getComponent<Image>();
  ASSERT_TRUE(image && image->sprite);
  EXPECT_EQ(image->sprite->name, kArrowSprite);
  // The roll the painter turns the picture by: counter-clockwise, so a goal to the right turns it clockwise.
  auto arrowPoints = [&] { return -signedAngle(image->roll()); };
  Object* gate = gc.checkPointParent->CPArray.front().get();
  ASSERT_NE(gate, nullptr);
  EXPECT_NEAR(arrowPoints(), 0, 3) << "the first gate is straight ahead";

  // Steering left with the gas held, through the keys: the gate swings to the right, then behind.
  Input& keys = engine.input();
  keys.setKeyHeld(Key::Up, true);
  keys.setKeyHeld(Key::Left, true);
  bool right = false, behind = false;
  for (int frame = 0; frame < 600 && !behind; ++frame) {
    engine.step(0.02);
    const float b = bearing(*player, *gate);
    // The pointer turns gradually, so the arrow follows the bearing a little behind it.
    if (b > 30 && b < 60) {
      right = true;
      EXPECT_GT(arrowPoints(), 15) << "goal " << b << " degrees to the right";
      EXPECT_NEAR(arrowPoints(), b, 15);
    }
    if (std::fabs(b) > 150) {
      behind = true;
      EXPECT_GT(std::fabs(arrowPoints()), 120) << "goal behind, at " << b;
    }
  }
  keys.setKeyHeld(Key::Left, false);
  EXPECT_TRUE(right && behind) << "the drive turned the vehicle round";
  // Held steady, the arrow settles on the bearing.
  keys.setKeyHeld(Key::Up, false);
  keys.setKeyHeld(Key::Down, true);
  engine.runFor(3.0);
  keys.setKeyHeld(Key::Down, false);
  engine.runFor(1.0);
  EXPECT_NEAR(signedAngle(arrowPoints() - bearing(*player, *gate)), 0, 2);
}

// A ramp of ground rising along +Z, 1 m in 10, under a goal pointer whose vehicle stands at its foot.
TEST(GoalPointerOnTheGround, TheChevronLiesOnARiseNotUnderIt) {
  Engine e;
  Object& ground = e.createObject("Terrain");
  auto data = std::make_shared<terrain::TerrainData>();
  data->resolution = 3;
  data->cellSize = 200;
  data->heights = {-20, -20, -20, 0, 0, 0, 20, 20, 20};
  data->layers.assign(9, terrain::Layer::Grass);
  data->minHeight = -20;
  data->maxHeight = 20;
  ground.addComponent<terrain::TerrainCollider>().setData(data);
  Object& truck = e.createObject("Truck");
  truck.setTag("Player");
  Object& goal = e.createObject("Goal");
  goal.transform().setPosition({0, 0, 150});
  Object& mount = e.createObject("GoalPointer");
  Object& arrow = e.createObject("GoalArrow", &mount);
  auto& shaft = arrow.addComponent<Renderer>();
  shaft.shape = Shape::Box;
  shaft.size = {1.5f, kGroundPaintThickness, 8};
  auto& keep = mount.addComponent<GoalPointerMount>();
  keep.goal = &goal;
  keep.arrow = &arrow;
  auto& look = mount.addComponent<lookAtDest>();
  look.Target = &goal;
  keep.pointer = &look;
  e.runFor(0.5);

  ASSERT_TRUE(arrow.activeInHierarchy());
  const Vec3 at = arrow.transform().position();
  EXPECT_GT(at.z, 10) << "ahead, up the ramp";
  const Vec3 f = arrow.transform().forward();
  EXPECT_NEAR(f.y / std::hypot(f.x, f.z), 0.1f, 0.01f) << "tilted with the ground";
  // Both ends of the painted shaft just above the ground under them.
  for (float end : {-4.0f, 4.0f}) {
    const Vec3 p = at + f * end;
    const float under = data->heightAt(p.x, p.z);
    EXPECT_GT(p.y - under, 0.03f) << "end " << end;
    EXPECT_LT(p.y - under, 0.1f) << "end " << end;
  }

  // Where the ground lies below the road's level (a dip beside it), the chevron keeps to the road's paint height.
  truck.transform().setPosition({0, 0, -100});
  truck.transform().setEulerAngles({0, 180, 0});
  goal.transform().setPosition({0, 0, -300});
  e.runFor(2.0);
  ASSERT_TRUE(arrow.activeInHierarchy());
  EXPECT_LT(arrow.transform().position().z, -110);
  EXPECT_NEAR(arrow.transform().position().y, kGroundPaintTop - kGroundPaintThickness / 2, 0.01f);
}

}  // namespace
