/*
 * Checks where a minimap centres and how it turns as its map camera and follow target are set,
 * cleared or overruled by rotateWithTarget.
 */
#include "packages/minimap/MiniMap.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace wh;
using namespace wh::minimap;

namespace {

TEST(MiniMap, CentresOnTheTargetAndTurnsWithTheMapCamera) {
  Engine engine;
  auto& map = engine.createObject("MiniMap").addComponent<MiniMap>();
  EXPECT_EQ(map.centre(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(map.heading(), 0);

  Object& camera = engine.createObject("MiniMapCamera");
  camera.transform().setPosition({5, 200, 6});
  // Pitched by 90 degrees the camera looks along the vertical, so the heading has to come from its
  // yaw of 70.
  camera.transform().setEulerAngles({90, 70, 0});
  map.mapCamera = &camera;
  EXPECT_EQ(map.centre(), Vec2(5, 6));
  EXPECT_NEAR(map.heading(), 70, 1e-3f);

  Object& animal = engine.createObject("Animal");
  animal.transform().setPosition({-3, 1, 9});
  animal.transform().setEulerAngles({0, 200, 0});
  map.setFollowTarget(&animal);
  EXPECT_EQ(map.centre(), Vec2(-3, 9));   // the follow target decides where
  EXPECT_NEAR(map.heading(), 70, 1e-3f);  // the map camera how it is turned
  // With no map camera the heading falls back to the target's yaw.
  map.mapCamera.reset();
  EXPECT_NEAR(map.heading(), 200, 1e-3f);
  map.rotateWithTarget = false;
  EXPECT_FLOAT_EQ(map.heading(), 0);
}

}  // namespace
