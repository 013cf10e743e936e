/*
 * Checks that wheel angles are computed afresh from the physics clock as fixedTime times
 * WheelSpeed, for at most the first four wheels. No angle is carried from frame to frame, so
 * pauses and long sessions add no error.
 */
#include "game/vehicle/wheelMove.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"

using namespace wh;

namespace {

// Angle between two rotations, degrees.
float angleBetween(const Quat& a, const Quat& b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

TEST(WheelMove, FourWheelsTakeTheAngleOfThePhysicsClock) {
  Engine engine;
  Object& car = engine.createObject("Car");
  auto& spin = car.addComponent<wheelMove>();
  spin.WheelSpeed = 90;
  std::vector<Object*> wheels;
  for (int i = 0; i < 5; ++i) {
    wheels.push_back(&engine.createObject("Wheel " + std::to_string(i), &car));
    wheels.back()->transform().setLocalEulerAngles({0, 10, 0});  // steered: the spinner overwrites it
    // Five wheels are listed so that the last one can show it is left alone.
    spin.Wheels.push_back(wheels.back());
  }
  engine.runFor(1.0);
  const double t = engine.time().fixedTime;
  ASSERT_GT(t, 0.9);
  const Quat want = eulerToQuat({static_cast<float>(t * 90), 0, 0});
  for (int i = 0; i < 4; ++i) EXPECT_LT(angleBetween(wheels[i]->transform().localRotation(), want), 0.01f) << i;
  EXPECT_LT(angleBetween(wheels[4]->transform().localRotation(), eulerToQuat({0, 10, 0})), 0.01f);

  // Derived, not accumulated: a pause changes nothing, and fewer wheels are fine.
  engine.time().timeScale = 0;
  engine.step(0.5);
  EXPECT_LT(angleBetween(wheels[0]->transform().localRotation(), want), 0.01f);
  // With two wheels left, the loop over four must stop early instead of logging an error.
  spin.Wheels.resize(2);
  engine.step(0.02);
  EXPECT_FALSE(engine.log().containsPart("wheelMove"));
}

TEST(WheelMove, LongSessionsKeepAnAccurateAngle) {
  Engine engine;
  Object& w = engine.createObject("Wheel");
  auto& spin = engine.createObject("Car").addComponent<wheelMove>();
  spin.WheelSpeed = 720;
  spin.Wheels = {&w};
  // 36000.0625 * 720 = 25920045, which is 72000 whole turns and 45 degrees. Floats of that size
  // are 2 apart, so the angle has to be wrapped in double precision before it is narrowed.
  engine.time().fixedTime = 36000.0625;  // ten hours in: 45 degrees past a whole turn
  spin.Update();
  EXPECT_LT(angleBetween(w.transform().localRotation(), eulerToQuat({45, 0, 0})), 0.01f);
}

}  // namespace
