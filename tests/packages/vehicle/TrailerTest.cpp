/*
 * Drives a built truck and trailer through simulated physics, checking that the hitch holds, the
 * trailer trails and swings, and braking stops the pair. The fixture builds the rig on a plane,
 * starts the engine and lets one second pass. Each test then sets the car's input and advances the
 * world in fixed steps, reading articulation, wheel contact and the hitch gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/Trailer.h"
#include "packages/vehicle/TruckBuilder.h"

using namespace wh;
using namespace wh::vehicle;

namespace {

struct TrailerTest : ::testing::Test {
  Engine engine;
  PhysicsWorld world{engine};
  Object* truck = nullptr;
  Object* trailerObj = nullptr;
  CarController* car = nullptr;
  Trailer* trailer = nullptr;
  TruckSpec plan;

  void SetUp() override {
    engine.createObject("Ground").addComponent<PlaneCollider>();
    // Must be set before the truck is built from the plan; hitchGap() also dereferences it.
    plan.trailer = TrailerSpec{};
    truck = &engine.instantiate([this](Engine& e) -> Object& { return buildTruck(e, plan); }, {0, 0.6f, 0},
                                eulerToQuat({0, 90, 0}));
    trailerObj = truck->findChild("Trailer");
    car = truck->getComponent<CarController>();
    trailer = trailerObj->getComponent<Trailer>();
    car->startEngine();
    engine.runFor(1.0);
  }
  // Distance between the kingpin and the fifth wheel: the joint holds it near zero.
  float hitchGap() const {
    // Both local anchors go to world space first, since each belongs to a different body.
    return glm::length(truck->transform().transformPoint(plan.fifthWheel) -
                       trailerObj->transform().transformPoint(plan.trailer->kingpin));
  }
};

TEST_F(TrailerTest, FollowsBehindAndSwingsOutInTurns) {
  EXPECT_TRUE(trailer->hitched());
  EXPECT_EQ(trailer->wheelsOnGround(), 4);
  EXPECT_EQ(trailerObj->tag(), "Trailer");
  car->input = {.gas = true};
  engine.runFor(6.0);
  EXPECT_NEAR(trailer->articulation(), 0, 1.0f);
  EXPECT_GT(trailerObj->transform().position().x, 10.0f);  // placed facing +x, 6 m behind: it came along
  float widest = 0, worstGap = 0, lowestUp = 1;
  car->input = {.gas = true, .left = true};
  // 150 steps of 0.02 s make 3 s of turning; sampling every step catches brief extremes an end
  // check would miss.
  for (int i = 0; i < 150; ++i) {
    engine.step(0.02);
    // Signed: a swing to the negative side leaves this at 0 and fails the check.
    widest = std::max(widest, trailer->articulation());
    worstGap = std::max(worstGap, hitchGap());
    lowestUp = std::min(lowestUp, trailerObj->transform().up().y);
  }
  EXPECT_GT(widest, 15.0f);  // a left turn leaves the trailer's nose to the tractor's right
  EXPECT_LT(worstGap, 0.05f);
  // An up.y of 0.98 is a lean of about 11.5 degrees.
  EXPECT_GT(lowestUp, 0.98f);
  car->input = {.gas = true};
  engine.runFor(6.0);
  EXPECT_NEAR(trailer->articulation(), 0, 3.0f);  // straightens out behind
  EXPECT_EQ(trailer->wheelsOnGround(), 4);
}

TEST_F(TrailerTest, TrailerBrakesWithTheTractor) {
  car->input = {.gas = true};
  engine.runFor(6.0);
  car->input = {.brake = true};
  double t = 0;
  // The 5 s cap ends the loop if the truck never stops, and t then fails the 1.5 s limit.
  for (; car->speedKmh() > 0.3f && t < 5; t += 0.02) engine.step(0.02);
  car->input = {};
  EXPECT_LT(t, 1.5);  // the trailer's brakes help: 14 t stop from 20 km/h in about a second
  EXPECT_LT(hitchGap(), 0.05f);
  EXPECT_NEAR(trailer->articulation(), 0, 1.0f);
}

}  // namespace
