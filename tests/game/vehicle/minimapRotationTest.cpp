#include "game/vehicle/minimapRotation.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace wh;

namespace {

float angleBetween(const Quat& a, const Quat& b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

// A player truck and the minimap camera looking straight down from 200 m.
struct MinimapRotation : ::testing::Test {
  Engine engine;
  Object& truck = engine.createObject("Ranger");
  Object& camera = engine.createObject("MiniMapCamera");
  minimapRotation& follower = camera.addComponent<minimapRotation>();

  MinimapRotation() {
    truck.setTag("Player");
    truck.transform().setPosition({30, 5, -20});
    truck.transform().setEulerAngles({0, 40, 0});
    camera.transform().setPosition({0, 200, 0});
    camera.transform().setEulerAngles({90, 0, 0});
  }
  void runUntil(double t) {
    while (engine.time().time < t - 1e-9) engine.step(0.02);
  }
  void expectOver(const Vec3& at, float yaw, const Vec3& own = {90, 0, 0}) {
    const Vec3 p = camera.transform().position();
    EXPECT_NEAR(p.x, at.x, 1e-3f);
    EXPECT_NEAR(p.y, 200, 1e-3f);
    EXPECT_NEAR(p.z, at.z, 1e-3f);
    EXPECT_LT(angleBetween(camera.transform().rotation(), eulerToQuat({own.x, yaw, own.z})), 0.05f);
  }
};

TEST_F(MinimapRotation, FindsThePlayerAfterTenSecondsThenTrailsItFiveTimesASecond) {
  runUntil(9.95);
  EXPECT_FALSE(follower.playerTransform);
  EXPECT_EQ(camera.transform().position(), Vec3(0, 200, 0));
  runUntil(10.05);
  EXPECT_EQ(follower.playerTransform.get(), &truck);
  EXPECT_EQ(follower.targetTransform.get(), &truck);
  EXPECT_TRUE(engine.log().contains("Ranger"));
  expectOver({30, 0, -20}, 40);

  // The player climbs a hill and turns: the camera keeps its own height and catches up at the next 0.2 s update.
  runUntil(10.12);
  truck.transform().setPosition({50, 80, 10});
  truck.transform().setEulerAngles({0, 300, 0});
  engine.step(0.02);
  expectOver({30, 0, -20}, 40);
  runUntil(10.32);
  expectOver({50, 0, 10}, 300);
}

TEST_F(MinimapRotation, KeepsItsOwnPitchAndRollAndTakesTheTargetsYaw) {
  camera.transform().setEulerAngles({60, 0, 15});
  Object& animal = engine.createObject("Animal");
  animal.transform().setEulerAngles({0, 120, 0});
  follower.playerTransform = &truck;
  follower.followPlayerMini(animal);  // heading from the target, position from the argument
  EXPECT_EQ(follower.targetTransform.get(), &animal);
  expectOver({0, 0, 0}, 120, {60, 0, 15});
  engine.step(0.02);  // the repeating update: position from the player, heading from the target
  expectOver({30, 0, -20}, 120, {60, 0, 15});
}

TEST_F(MinimapRotation, NoPlayerAtTenSecondsIsLoggedAndTheCameraStays) {
  truck.setTag("Untagged");
  runUntil(10.1);
  EXPECT_TRUE(engine.log().containsPart("minimapRotation.player"));
  EXPECT_EQ(camera.transform().position(), Vec3(0, 200, 0));
  EXPECT_FALSE(follower.isInvoking("followPlayerMini"));
}

}  // namespace
