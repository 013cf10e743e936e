/*
 * Checks the pose a projector takes above its target, first straight after followPlayer and then
 * after the repeated updates that the call sets going.
 */
#include "game/vehicle/ProjectorScript.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace wh;

namespace {

float angleBetween(const Quat& a, const Quat& b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

TEST(ProjectorScript, RidesHighAboveTheTargetTurnedAQuarterWithIt) {
  Engine engine;
  Object& truck = engine.createObject("Truck");
  truck.transform().setPosition({10, 2, 5});
  truck.transform().setEulerAngles({10, 30, 0});
  Object& projector = engine.createObject("Projector");
  auto& ps = projector.addComponent<ProjectorScript>();

  ps.followPlayer(truck);
  EXPECT_EQ(ps.targetTransform.get(), &truck);
  const Vec3 p = projector.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4f);
  // The target's height of 2 plus 350.
  EXPECT_NEAR(p.y, 352, 1e-3f);
  EXPECT_NEAR(p.z, 5, 1e-4f);
  // Pitch is kept and yaw gains a quarter turn: 30 + 90 = 120.
  EXPECT_LT(angleBetween(projector.transform().rotation(), eulerToQuat({10, 120, 0})), 0.05f);

  // Later updates keep the projector's height, whatever the target does.
  truck.transform().setPosition({-20, 40, 7});
  truck.transform().setEulerAngles({0, 300, 5});
  engine.runFor(0.22);
  const Vec3 q = projector.transform().position();
  EXPECT_NEAR(q.x, -20, 1e-3f);
  // The target rose to 40, so adding 350 afresh would give 390; the height from the first call
  // stays.
  EXPECT_NEAR(q.y, 352, 1e-3f);
  EXPECT_NEAR(q.z, 7, 1e-3f);
  EXPECT_LT(angleBetween(projector.transform().rotation(), eulerToQuat({0, 30, 5})), 0.05f);  // 300 + 90
  // The update is still scheduled, so following continues.
  EXPECT_TRUE(ps.isInvoking("followPlayer"));
}

}  // namespace
