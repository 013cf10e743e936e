/*
 * Feeds fixed pointer axes to the camera component and checks the angles after each frame. Each
 * frame adds axis times senstivity to the yaw and takes it from the pitch.
 */
#include "game/vehicle/RoatateCamera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace wh;

namespace {

TEST(RoatateCamera, PointerDragPitchesAndTurnsBySensitivity) {
  Engine engine;
  Object& cam = engine.createObject("ShowroomCamera");
  cam.transform().setEulerAngles({10, 20, 0});
  auto& rc = cam.addComponent<RoatateCamera>();
  EXPECT_FLOAT_EQ(rc.senstivity, 5.0f);
  engine.input().setAxis("Mouse X", 0.4f);  // right
  engine.input().setAxis("Mouse Y", 0.2f);  // up: the camera pitches up (x falls)
  engine.step(0.02);
  Vec3 e = cam.transform().eulerAngles();
  // Pitch is 10 - 0.2 * 5 = 9 and yaw is 20 + 0.4 * 5 = 22.
  EXPECT_NEAR(e.x, 9, 1e-3f);
  EXPECT_NEAR(e.y, 22, 1e-3f);
  EXPECT_NEAR(e.z, 0, 1e-3f);
  rc.senstivity = 10;
  engine.input().setAxis("Mouse Y", -0.5f);
  engine.step(0.02);
  e = cam.transform().eulerAngles();
  // Mouse X still holds 0.4, so yaw gains 0.4 * 10 = 4.
  EXPECT_NEAR(e.x, 14, 1e-3f);
  EXPECT_NEAR(e.y, 26, 1e-3f);
  engine.input().setAxis("Mouse X", 0);
  engine.input().setAxis("Mouse Y", 0);
  engine.step(0.02);
  EXPECT_NEAR(cam.transform().eulerAngles().y, 26, 1e-3f);  // no movement, no turn
}

}  // namespace
