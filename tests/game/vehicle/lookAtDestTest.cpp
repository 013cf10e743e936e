/*
 * Steps a pointer that turns towards a destination and checks its rotation and that of the screen
 * arrow linked to it. The pointer turns first, then the arrow takes the negated local yaw as its
 * roll, so one frame carries a change of target through to the arrow. Without a target neither of
 * them is touched. The last test drives the arrow's component alone.
 */
#include "game/vehicle/lookAtDest.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/vehicle/TakeRotationFrom.h"

using namespace wh;

namespace {

// The dot product of two unit quaternions is the cosine of half the angle: 0.7071 gives 45,
// doubled to 90 degrees. The absolute value is needed because q and -q are the same rotation, and
// the cap at 1 keeps rounding from making acos return NaN.
float angleBetween(const Quat& a, const Quat& b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

// A pointer at the origin, a destination and the screen arrow that copies the pointer's heading.
struct LookAtDest : ::testing::Test {
  Engine engine;
  Object& pointer = engine.createObject("Pointer");
  lookAtDest& look = pointer.addComponent<lookAtDest>();
  Object& dest = engine.createObject("Destination");
  Object& arrow = engine.createObject("Arrow");
  TakeRotationFrom& take = arrow.addComponent<TakeRotationFrom>();

  LookAtDest() {
    look.Target = &dest;
    look.ArrowFrom = &take;
    take.RotationSnatcher = &pointer;
  }
};

TEST_F(LookAtDest, SmoothTurnStaysLevelAndClosesInByFrameTimeTimesDamping) {
  EXPECT_TRUE(look.smooth);
  EXPECT_FLOAT_EQ(look.damping, 6.0f);
  dest.transform().setPosition({10, 30, 0});  // to the right and high above: no pitch while smooth
  engine.step(0.02);
  // 0.02 * 6 = 12 % of the 90 degree turn.
  EXPECT_NEAR(pointer.transform().eulerAngles().y, 10.8f, 0.05f);
  EXPECT_NEAR(pointer.transform().eulerAngles().x, 0, 1e-3f);
  // Each frame closes 12 % of what is left, so 0.88 to the power of 200 leaves practically nothing
  // of the turn.
  for (int i = 0; i < 200; ++i) engine.step(0.02);
  EXPECT_LT(angleBetween(pointer.transform().rotation(), eulerToQuat({0, 90, 0})), 0.05f);
  // The arrow turns clockwise on screen by the pointer's turn to the right.
  EXPECT_NEAR(take._targetRotation.z, -pointer.transform().localEulerAngles().y, 1e-3f);
  EXPECT_LT(angleBetween(arrow.transform().rotation(), eulerToQuat({0, 0, -90})), 0.05f);
}

TEST_F(LookAtDest, SnapLooksStraightAtTheTargetAndPitchesUp) {
  look.smooth = false;
  dest.transform().setPosition({0, 10, 10});
  engine.step(0.02);
  const Vec3 f = pointer.transform().forward();
  EXPECT_NEAR(f.y, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-4f);
}

TEST_F(LookAtDest, TargetStraightAboveKeepsTheHeadingAndALongFrameDoesNotOvershoot) {
  pointer.transform().setEulerAngles({0, 30, 0});
  dest.transform().setPosition({0, 50, 0});
  engine.step(0.02);
  // Once levelled, the direction to a target straight above has no length and gives no heading, so
  // the old rotation stays.
  EXPECT_LT(angleBetween(pointer.transform().rotation(), eulerToQuat({0, 30, 0})), 0.01f);
  dest.transform().setPosition({-5, 0, 0});
  engine.step(1.0);  // 1.0 * 6 would be six times past the target
  // The turn fraction stops at 1, so the pointer lands on 270, which is 90 degrees to the left, in
  // a single frame.
  EXPECT_LT(angleBetween(pointer.transform().rotation(), eulerToQuat({0, 270, 0})), 0.05f);
}

TEST_F(LookAtDest, NoTargetLeavesPointerAndArrowAlone) {
  look.Target.reset();
  pointer.transform().setEulerAngles({0, 45, 0});
  engine.step(0.02);
  EXPECT_LT(angleBetween(pointer.transform().rotation(), eulerToQuat({0, 45, 0})), 0.01f);
  // The pointer's yaw is 45, so an arrow update would have left -45 here.
  EXPECT_EQ(take._targetRotation, Vec3(0, 0, 0));
}

TEST(TakeRotationFrom, UsesTheSourcesLocalYaw) {
  Engine engine;
  Object& parent = engine.createObject("Rig");
  parent.transform().setEulerAngles({0, 100, 0});
  Object& source = engine.createObject("Pointer", &parent);
  source.transform().setLocalEulerAngles({0, 30, 0});
  auto& take = engine.createObject("Arrow").addComponent<TakeRotationFrom>();
  take.RotationSnatcher = &source;
  EXPECT_TRUE(take.callMethod("UpdateRotation"));
  // The world yaw of the source is 100 + 30 = 130; only the local 30 is taken, negated.
  EXPECT_NEAR(take._targetRotation.z, -30, 1e-3f);
  EXPECT_LT(angleBetween(take.transform().rotation(), eulerToQuat({0, 0, -30})), 0.05f);
}

}  // namespace
