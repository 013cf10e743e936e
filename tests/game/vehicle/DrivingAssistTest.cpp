// The driving aids through the real vehicle in a small world: each one does its job when on, and a truck without
// them (or driven by the built-in driver) drives exactly as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/vehicle/DrivingAssist.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/TruckBuilder.h"

using namespace wh;
using namespace wh::vehicle;

namespace {

struct AssistWorld : ::testing::Test {
  Engine engine;
  PhysicsWorld world{engine};
  Object* truck = nullptr;
  CarController* car = nullptr;
  DrivingAssist* aids = nullptr;

  void SetUp() override {
    engine.createObject("Ground").addComponent<PlaneCollider>();
    truck = &buildTruck(engine, TruckSpec{});
    truck->transform().setPosition({0, 0.6f, 0});
    car = truck->getComponent<CarController>();
    car->startEngine();
    aids = &engine.createObject("Aids").addComponent<DrivingAssist>();
    aids->useStored = false;
    aids->car = Ref<CarController>(car);
    engine.runFor(1.0);  // settle on the springs
  }
  Vec3 pos() const { return truck->transform().position(); }
  // Holds the gas for `seconds`, calling `each` after every frame.
  template <class F>
  void gas(double seconds, F each) {
    car->input = {.gas = true};
    for (double t = 0; t < seconds; t += 0.02) {
      engine.step(0.02);
      each();
    }
    car->input = {};
  }
  void gas(double seconds) {
    gas(seconds, [] {});
  }
  Object& box(Vec3 at, Vec3 size) {
    Object& o = engine.createObject("Box");
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>(size);
    return o;
  }
};

TEST_F(AssistWorld, AutoBrakeStopsShortOfABoxTheTruckWouldHit) {
  box({0, 1, 60}, {4, 2, 1});             // its near face at z = 59.5
  const float face = 59.5f, nose = 3.6f;  // the truck's front is 3.6 m ahead of its origin
  float closest = 1e9f, fastest = 0;
  aids->settings.autoBrake = true;
  gas(20, [&] {
    closest = std::min(closest, face - (pos().z + nose));
    fastest = std::max(fastest, car->speedKmh());
  });
  EXPECT_GT(fastest, 35.0f) << "it got up to speed before braking";
  EXPECT_GT(closest, 0.5f) << "stopped before the box";
  EXPECT_LT(closest, 8.0f) << "and not absurdly early";
  EXPECT_LT(car->speedKmh(), 1.0f);
  EXPECT_NEAR(pos().x, 0, 0.5f);

  // Backing away stays possible: the aid only holds back the gas forwards.
  car->input = {.brake = true};
  engine.runFor(3.0);
  EXPECT_LT(car->forwardSpeed(), -0.5f);
}

TEST_F(AssistWorld, WithoutAutoBrakeTheSameDriveRunsIntoTheBox) {
  box({0, 1, 60}, {4, 2, 1});
  float closest = 1e9f;
  gas(20, [&] { closest = std::min(closest, 59.5f - (pos().z + 3.6f)); });
  EXPECT_LT(closest, 0.3f) << "the fixture's box is in the way";
}

TEST_F(AssistWorld, AutoBrakeLeavesTheGroundAndFreeRoadAlone) {
  aids->settings.autoBrake = true;
  box({6, 1, 30}, {2, 2, 2});  // beside the lane, not in it
  gas(8);
  EXPECT_GT(car->speedKmh(), 35.0f);
  EXPECT_GT(pos().z, 40.0f);
}

TEST_F(AssistWorld, LimiterHoldsTheSetSpeed) {
  aids->settings.limiter = true;
  aids->settings.limitKmh = 30;
  float fastest = 0;
  gas(15, [&] { fastest = std::max(fastest, car->speedKmh()); });
  EXPECT_LE(fastest, 31.5f);
  EXPECT_GE(car->speedKmh(), 27.0f) << "held at the limit, not below it";

  aids->settings.limiter = false;
  gas(8);
  EXPECT_GT(car->speedKmh(), 40.0f) << "off, the truck is as fast as ever";
}

// A road that bends 45 degrees to the right 30 m ahead; the truck holds the gas with the wheel left alone.
struct BentRoad : AssistWorld {
  void SetUp() override {
    AssistWorld::SetUp();
    aids->roads = {{{0, -10}, {0, 30}, 8}, {{0, 30}, {60, 90}, 8}};
    aids->settings.limiter = true;  // a steady pace for both drives
    aids->settings.limitKmh = 30;
  }
  // Distance from the truck to the road's centre line.
  float offRoad() const {
    float best = 1e9f;
    const Vec2 p{pos().x, pos().z};
    for (const RoadLine& r : aids->roads) {
      const Vec2 d = r.to - r.from;
      const float t = std::clamp(glm::dot(p - r.from, d) / glm::dot(d, d), 0.0f, 1.0f);
      best = std::min(best, glm::length(r.from + d * t - p));
    }
    return best;
  }
};

TEST_F(BentRoad, SteeringAssistKeepsTheTruckOnARoadItWouldLeaveWithout) {
  float worst = 0;
  aids->settings.steering = true;
  gas(14, [&] { worst = std::max(worst, offRoad()); });
  EXPECT_LT(worst, 3.0f) << "within the 8 m road all the way";
  EXPECT_GT(pos().x, 25.0f) << "round the bend and on along it";
}

TEST_F(BentRoad, WithoutTheAssistTheTruckGoesStraightOff) {
  gas(14);
  EXPECT_GT(offRoad(), 15.0f);
  EXPECT_NEAR(pos().x, 0, 1.0f);
}

TEST_F(BentRoad, APlayerSteeringOverridesTheNudge) {
  aids->settings.steering = true;
  car->input = {.gas = true, .left = true};
  engine.runFor(6);
  EXPECT_LT(pos().x, -5.0f) << "the truck turned left as the player asked";
}

TEST_F(AssistWorld, KeyboardSteeringSpeedScalesTheRampAndComesBackWhenOff) {
  const float normal = car->steering.speed;
  aids->settings.keyboardSteer = 0.5f;
  engine.runFor(0.1);
  EXPECT_FLOAT_EQ(car->steering.speed, normal * 0.5f);
  car->input = {.left = true};
  engine.runFor(0.2);
  EXPECT_NEAR(car->steerInput(), -normal * 0.5f * 0.2f, 0.05f) << "the wheel turns at half the speed";
  aids->gameObject().setActive(false);
  EXPECT_FLOAT_EQ(car->steering.speed, normal);
}

TEST_F(AssistWorld, TheBuiltInDriverDrivesWithoutAids) {
  aids->settings = {.autoBrake = true, .steering = true, .limiter = true, .limitKmh = 20, .keyboardSteer = 1.5f};
  aids->roads = {{{0, -10}, {0, 100}, 8}};
  box({0, 1, 40}, {4, 2, 1});
  engine.createObject(kBuiltInDriverObject);
  const float steer = car->steering.speed;
  gas(3);
  EXPECT_EQ(car->aids.speedCapKmh, 0.0f);
  EXPECT_EQ(car->aids.brake, 0.0f);
  EXPECT_EQ(car->aids.steerNudge, 0.0f);
  EXPECT_EQ(car->steering.speed, steer);
  EXPECT_GT(car->speedKmh(), 20.5f) << "no limiter";
}

}  // namespace
