#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/TruckBuilder.h"
#include "packages/vehicle/VehicleInput.h"

using namespace wh;
using namespace wh::vehicle;

namespace {

// Counts the trigger callbacks a volume gets from objects with the tag it watches.
struct VolumeProbe : Component {
  int enters = 0, exits = 0;
  // compareTag() gives a bool, so a collider with the tag adds 1 and any other adds 0.
  void OnTriggerEnter(Collider& c) override { enters += c.compareTag("Player"); }
  void OnTriggerExit(Collider& c) override { exits += c.compareTag("Player"); }
};

// Runs the engine start the way the level does: as a routine of another component.
struct Starter : Component {};

struct TruckTest : ::testing::Test {
  Engine engine;
  // Built on a reference to engine, so it has to stay below it: members are constructed in this
  // order and destroyed in reverse.
  PhysicsWorld world{engine};
  Object* truck = nullptr;
  CarController* car = nullptr;

  void SetUp() override {
    engine.createObject("Ground").addComponent<PlaneCollider>();
    place(TruckSpec{});
  }
  // Leaves a running truck at rest near the origin, with truck and car pointing into it. An
  // earlier truck is not removed, so a test that calls this again has both in the scene and
  // reaches only the new one.
  void place(const TruckSpec& plan) {
    truck = &buildTruck(engine, plan);
    truck->transform().setPosition({0, 0.6f, 0});
    car = truck->getComponent<CarController>();
    car->startEngine();
    engine.runFor(1.0);  // settle on the springs
  }
  // Holds the given buttons for `seconds`.
  void hold(VehicleInput in, double seconds) {
    car->input = in;
    engine.runFor(seconds);
    // The input stays in force until it is written again, so without this the buttons would remain
    // held in the next step.
    car->input = {};
  }
  // Holds the brake until the truck stands (as a driver would, before Drive starts backing up); the seconds taken.
  double brakeToStop(double limit = 6.0) {
    car->input = {.brake = true};
    double t = 0;
    // Below 0.3 km/h counts as standing. The limit ends the loop for a truck that does not stop,
    // and the roughly 6 s then returned fail the caller's bound.
    while (car->speedKmh() > 0.3f && t < limit) {
      engine.step(0.02);
      t += 0.02;
    }
    car->input = {};
    return t;
  }
  Vec3 pos() const { return truck->transform().position(); }
  // Degrees from +z, positive to the right: a forward vector of (1, 0, 0) gives 90. The value
  // jumps from 180 to -180, so comparisons hold only for turns of less than half a circle.
  float heading() const {
    const Vec3 f = truck->transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
};

TEST_F(TruckTest, AcceleratesWithGasThenBrakesToAStandstillSquarely) {
  EXPECT_EQ(car->wheelsOnGround(), 6);
  EXPECT_NEAR(car->speedKmh(), 0, 0.2f);
  hold({.gas = true}, 8.0);
  // forwardSpeed() is in metres per second and signed; 35 km/h is about 9.7 m/s.
  EXPECT_GT(car->forwardSpeed() * 3.6f, 35.0f);
  EXPECT_GE(car->gear(), 2);  // the automatic changed up
  EXPECT_GT(pos().z, 40.0f);
  const float brakingAt = pos().z;
  EXPECT_LT(brakeToStop(), 3.0);
  EXPECT_LT(pos().z - brakingAt, 20.0f);
  hold({.brake = true}, 0.3);  // a stop stays a stop for a moment with the brake still held
  EXPECT_LT(car->speedKmh(), 0.3f);
  const Vec3 stopped = pos();
  engine.runFor(3.0);  // no pedal: it stays where it stopped
  EXPECT_LT(glm::length(pos() - stopped), 0.05f);
  EXPECT_NEAR(pos().x, 0, 0.05f);
  EXPECT_NEAR(heading(), 0, 0.5f);
  EXPECT_GT(truck->transform().up().y, 0.999f);
}

TEST_F(TruckTest, SteeringButtonsTurnLeftAndRight) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "left");
    // The first pass leaves the truck turned and moving, so pose and velocity are reset and the
    // springs settle again before the other direction is tried.
    truck->transform().setPosition({0, 0.6f, 0});
    truck->transform().setRotation(identityQuat());
    truck->getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    engine.runFor(1.0);
    hold({.gas = true}, 3.0);
    hold({.gas = true, .left = !right, .right = right}, 2.0);
    EXPECT_GT(std::fabs(car->steerAngle()), 20.0f);
    hold({.gas = true}, 0.5);
    EXPECT_NEAR(car->steerAngle(), 0, 0.01f);  // released: back to straight
    // The sign is flipped for the left turn, so one bound serves both directions.
    EXPECT_GT(right ? heading() : -heading(), 30.0f);
    EXPECT_GT(right ? pos().x : -pos().x, 2.0f);
  }
}

TEST_F(TruckTest, ReversesFromBrakeAtStandstillAndInReverseGear) {
  hold({.brake = true}, 3.0);  // Drive: the brake at a standstill backs up
  EXPECT_EQ(car->gear(), -1);
  EXPECT_LT(car->forwardSpeed(), -1.0f);
  EXPECT_LT(pos().z, -3.0f);
  hold({.gas = true}, 4.0);  // gas brakes, then drives forward again
  EXPECT_GT(car->forwardSpeed(), 1.0f);
  brakeToStop();
  // In position 2 the gas itself drives backwards, where Drive used the brake for that. The truck
  // is stopped first so that the distance from z is reverse travel only.
  car->setGearPosition(2);
  const float z = pos().z;
  hold({.gas = true}, 3.0);
  EXPECT_TRUE(car->reversing());
  EXPECT_LT(pos().z, z - 3.0f);
  EXPECT_LE(car->speedKmh(), car->drivetrain.maxReverseSpeedKmh + 1.0f);
}

TEST_F(TruckTest, HandbrakeStopsACoastingTruck) {
  hold({.gas = true}, 4.0);
  const float start = car->speedKmh();
  // A second without any pedal measures the natural loss of speed; the handbrake has to take off
  // more than five times that in the same time.
  hold({}, 1.0);
  const float coastingLoss = start - car->speedKmh();
  const float before = car->speedKmh();
  hold({.handbrake = true}, 1.0);
  EXPECT_GT(before - car->speedKmh(), 5 * coastingLoss);
  EXPECT_NEAR(heading(), 0, 2.0f);
}

// Space and the pad button pull the handbrake through the key map while the pedals are on screen: a truck at
// 37 km/h stands within a few seconds, as a real handbrake would stop it; under a dialog (pedals hidden) the key
// does nothing.
TEST_F(TruckTest, HandbrakeKeyStopsATruckFromCruisingSpeed) {
  Object& pedal = engine.createObject("gas");
  pedal.addComponent<VehicleInputControl>(ControlKind::Gas);
  struct Case {
    const char* name;
    bool pedalsShown;
    bool pad;  // the pad's handbrake button, else Space
  };
  for (const Case& c : {Case{"space", true, false}, Case{"pad", true, true}, Case{"under a dialog", false, false}}) {
    SCOPED_TRACE(c.name);
    pedal.setActive(true);
    car->input = {.gas = true};
    for (int i = 0; i < 1500 && car->speedKmh() < 37.0f; ++i) engine.step(0.02);
    car->input = {};
    ASSERT_GE(car->speedKmh(), 37.0f);
    pedal.setActive(c.pedalsShown);
    auto pull = [&](bool held) {
      if (c.pad)
        engine.input().setPadButton(PadButton::X, held);
      else
        engine.input().setKeyHeld(Key::Space, held);
    };
    pull(true);
    engine.runFor(4.0);
    if (c.pedalsShown)
      EXPECT_LT(car->speedKmh(), 1.0f);
    else
      EXPECT_GT(car->speedKmh(), 25.0f);  // only rolling resistance
    pull(false);
    pedal.setActive(true);
    brakeToStop();
  }
}

TEST_F(TruckTest, FrozenTruckHoldsStillAndDrivesAgainWhenReleased) {
  auto& rb = *truck->getComponent<Rigidbody>();
  rb.isKinematic = true;  // the level freezes the truck during a scene event
  car->input = {.gas = true};
  const Vec3 frozen = pos();
  engine.runFor(1.0);
  // Exact equality is intended: forces do not move a kinematic body, so a second of gas may not
  // shift it at all.
  EXPECT_EQ(pos(), frozen);
  rb.isKinematic = false;
  // The gas set before the freeze is still in the input, so releasing the body is enough to drive
  // off.
  engine.runFor(3.0);
  EXPECT_GT(pos().z, 3.0f);
  EXPECT_EQ(car->wheelsOnGround(), 6);
  EXPECT_TRUE(std::isfinite(rb.velocity().z));
}

TEST_F(TruckTest, FullLockTurnAtModerateSpeedKeepsTruckUpright) {
  hold({.gas = true}, 5.0);
  ASSERT_GT(car->speedKmh(), 25.0f);
  car->input = {.gas = true, .right = true};
  float lowestUp = 1;
  int lowestWheels = 6;
  for (int i = 0; i < 400; ++i) {
    engine.step(0.02);
    lowestUp = std::min(lowestUp, truck->transform().up().y);
    // The wheel count skips the first 51 steps, about a second, while the truck goes into the
    // turn; the lean is watched from the start.
    if (i > 50) lowestWheels = std::min(lowestWheels, car->wheelsOnGround());
  }
  // up().y is the cosine of the lean, so 0.98 allows about 11 degrees.
  EXPECT_GT(lowestUp, 0.98f);
  EXPECT_GE(lowestWheels, 5);
  EXPECT_GT(car->speedKmh(), 20.0f);
}

TEST_F(TruckTest, WheelsKeepTheGroundOverTriggerVolumes) {
  Object& water = engine.createObject("Water");
  water.transform().setPosition({0, 0.5f, 25});
  water.addComponent<BoxCollider>(Vec3(30, 3, 20)).setTrigger(true);
  auto& probe = water.addComponent<VolumeProbe>();
  car->input = {.gas = true};
  int fewest = 6;
  for (int i = 0; i < 400; ++i) {
    engine.step(0.02);
    fewest = std::min(fewest, car->wheelsOnGround());
  }
  EXPECT_EQ(fewest, 6);
  EXPECT_GT(pos().z, 40.0f);   // drove right through
  EXPECT_EQ(probe.enters, 1);  // the one "Player" collider
  EXPECT_EQ(probe.exits, 1);
}

TEST_F(TruckTest, EngineDoesNotDriveBeforeDelayedStartEnds) {
  car->stopEngine();
  auto& starter = engine.createObject("Level").addComponent<Starter>();
  starter.startRoutine(car->startEngineDelayed(1.0));
  car->input = {.gas = true};
  // 0.9 s and then 0.2 s more straddle the delay of 1.0 s, so the engine must still be off at the
  // first check and on at the second.
  engine.runFor(0.9);
  EXPECT_FALSE(car->engineRunning);
  EXPECT_EQ(car->gear(), 0);
  EXPECT_LT(std::fabs(pos().z), 0.02f);
  engine.runFor(0.2);
  EXPECT_TRUE(car->engineRunning);
  engine.runFor(2.0);
  EXPECT_GT(pos().z, 1.0f);
}

TEST_F(TruckTest, DelayedStartOutlivingTheVehicleIsHarmless) {
  car->stopEngine();
  auto& starter = engine.createObject("Level").addComponent<Starter>();
  // The routine runs on the Level object, not on the truck, so it is still waiting when the truck
  // goes and comes due half a second later with its controller destroyed.
  starter.startRoutine(car->startEngineDelayed(0.5));
  engine.destroy(*truck);
  engine.runFor(1.0);
  EXPECT_FALSE(engine.log().containsPart("Error"));
}

// One combination of settings, axis values and button with the steering input it must give; with
// both flags set the wheel decides.
struct SteerCase {
  const char* name;
  bool tilt, wheel;  // settings flags
  float tiltAxis, wheelAxis;
  bool rightButton;
  float expected;  // steering input after a second
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SteerCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class SteeringInputs : public TruckTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringInputs, FollowTheChosenControl) {
  const SteerCase& c = GetParam();
  car->settings.useAccelerometerForSteering = c.tilt;
  car->settings.steeringWheelControl = c.wheel;
  car->settings.tiltSensitivity = 1;
  engine.input().setAxis("Tilt", c.tiltAxis);
  engine.input().setAxis("Wheel", c.wheelAxis);
  hold({.right = c.rightButton}, 1.0);
  // hold() has just cleared the input, so the button is pressed again for one more step before the
  // steering is read.
  car->input.right = c.rightButton;
  engine.step(0.02);
  EXPECT_NEAR(car->steerInput(), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Vehicle, SteeringInputs,
                         ::testing::Values(SteerCase{"ButtonsIgnoreAxes", false, false, 1, -1, false, 0},
                                           SteerCase{"ButtonsSteer", false, false, 0, 0, true, 1},
                                           SteerCase{"TiltSteers", true, false, 0.5f, -1, false, 0.5f},
                                           SteerCase{"TiltIgnoresButtons", true, false, 0, 0, true, 0},
                                           SteerCase{"WheelSteers", false, true, 1, -0.25f, false, -0.25f},
                                           SteerCase{"WheelWinsOverTilt", true, true, 1, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TruckTest, OnScreenControlDrivesOnlyWhileEnabled) {
  Object& pedal = engine.createObject("Gas");
  auto& gas = pedal.addComponent<VehicleInputControl>(ControlKind::Gas);
  gas.setPressed(true);
  engine.runFor(2.0);
  EXPECT_GT(car->forwardSpeed(), 1.0f);
  gas.setEnabled(false);  // the tutorial locks the controls
  EXPECT_FALSE(gas.pressed());
  EXPECT_FALSE(VehicleInputControl::read(engine).gas);
  // The pedal still reports gas through read(), so the falling speed shows that the car itself
  // ignores it.
  car->readControls = false;
  gas.setEnabled(true);
  gas.setPressed(true);
  EXPECT_TRUE(VehicleInputControl::read(engine).gas);
  const float v = car->forwardSpeed();
  engine.runFor(1.0);
  EXPECT_LT(car->forwardSpeed(), v);  // a vehicle that does not read the controls only coasts
}

TEST_F(TruckTest, WheelObjectsShowSteeringSpinAndCentreOfMassFollowsMarker) {
  const Object* com = truck->findChild("COM");
  EXPECT_LT(glm::length(truck->getComponent<Rigidbody>()->worldCenterOfMass() - com->transform().position()), 1e-4f);
  hold({.gas = true}, 2.0);
  car->input = {.gas = true, .right = true};
  engine.runFor(0.5);
  const Object* front = truck->findChild("Wheel FL");
  const Object* rear = truck->findChild("Wheel RL1");
  // Removing the truck's rotation leaves only the wheel's own steering and spin.
  const Quat steerOnly = glm::inverse(truck->transform().rotation()) * front->transform().rotation();
  const Vec3 axle = steerOnly * Vec3(1, 0, 0);  // spin leaves the axle alone
  // A turn by angle a about y takes the x axis to (cos a, 0, -sin a), hence the minus before z.
  EXPECT_NEAR(glm::degrees(std::atan2(-axle.z, axle.x)), car->steerAngle(), 0.5f);
  const Quat before = rear->transform().localRotation();
  engine.step(0.02);
  // q and -q are the same rotation, so the absolute dot product is compared: 1 would mean the
  // wheel had not turned.
  EXPECT_LT(std::fabs(glm::dot(before, rear->transform().localRotation())), 0.99999f);  // turning
  // The wheel sits on the ground: its centre one radius above it.
  EXPECT_NEAR(rear->transform().position().y, 0.5f, 0.03f);
}

// The same drive twice gives the same result, to the bit.
TEST(TruckDeterminism, IdenticalRunsGiveIdenticalPositions) {
  auto run = [] {
    Engine engine;
    PhysicsWorld world(engine);
    engine.createObject("Ground").addComponent<PlaneCollider>();
    TruckSpec plan;
    plan.trailer = TrailerSpec{};
    Object& truck = buildTruck(engine, plan);
    truck.transform().setPosition({3, 0.6f, -2});
    auto& car = *truck.getComponent<CarController>();
    car.startEngine();
    std::vector<float> trace;
    for (int i = 0; i < 600; ++i) {
      // Gas from step 51, left from 201 to 319, and from 501 the brake on top of the gas, so the
      // trace covers starting, turning and both pedals together.
      car.input = {.gas = i > 50, .brake = i > 500, .left = i > 200 && i < 320};
      engine.step(0.02);
      // Six floats a step, the truck's position and then the trailer's, so the trailer is held to
      // the same exactness.
      for (const Object* o : {&truck, truck.findChild("Trailer")}) {
        const Vec3 p = o->transform().position();
        trace.insert(trace.end(), {p.x, p.y, p.z});
      }
    }
    return trace;
  };
  const std::vector<float> a = run(), b = run();
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a, b);
  EXPECT_GT(std::fabs(a[a.size() - 6]), 1.0f);  // it did go somewhere
}

}  // namespace
