#include <gtest/gtest.h>

#include <algorithm>

#include "content/vehicles/TrafficCar.h"
#include "game/vehicle/Load.h"
#include "game/vehicle/TimeControl.h"
#include "game/vehicle/Traffic.h"
#include "packages/ai/AgentRig.h"
#include "packages/clock/Timekeeper.h"
#include "tests/support/TriggerScene.h"

using namespace wh;

namespace {

// A straight road north along x = 0 with traffic cars built as a level builds them: a kinematic box on the
// root, the "AI" child with the rig, a look-out point on the front and four wheels.
class TrafficScene : public test::TriggerScene {
 protected:
  ai::RoadNetwork* net = nullptr;
  Object* parent = nullptr;

  void SetUp() override {
    Object& ground = engine.createObject("Ground");
    ground.addComponent<BoxCollider>(Vec3(1000, 1, 1000)).setCenter({0, -0.5f, 0});
    net = &engine.createObject("Roads").addComponent<ai::RoadNetwork>();
    net->addNode({0, 0, -500});
    net->addNode({0, 0, 500});
    net->addRoad({0, 1, 1, 3.5f, 10, true});  // one lane, one way: the lane runs along x = 0
    parent = &engine.createObject("TrafficCars");
  }
  Traffic& car(float z) {
    Object& c = engine.createObject("Car", parent);
    c.addComponent<BoxCollider>(Vec3(2, 1.5f, 4)).setCenter({0, 1.05f, 0});
    c.addComponent<Rigidbody>().isKinematic = true;
    Object& ai = engine.createObject("AI", &c);
    auto& rig = ai.addComponent<ai::AgentRig>();
    rig.agent().network = net;
    rig.agent().body = &c;
    rig.agent().placeOn({0, false}, z + 500);
    auto& t = c.addComponent<Traffic>();
    t.AI = &ai;
    Object& eye = engine.createObject("Eye", &c);
    eye.transform().setLocalPosition({0, 1, 2.2f});
    t.raycastPoint = {&eye};
    for (int i = 0; i < 4; ++i) t.WheelArrays.emplace_back(&engine.createObject("Wheel", &c));
    t.WheelSpeed = 360;
    return t;
  }
  /// A car as levels build them (a look-out as wide as the car), placed `z` metres along the road.
  Traffic& levelCar(float z) {
    Traffic& t = buildTrafficCar(engine, parent, "TrafficCar", TrafficCarLook{});
    ai::Agent& agent = t.AI->getComponent<ai::AgentRig>()->agent();
    agent.network = net;
    agent.placeOn({0, false}, z + 500);
    return t;
  }
  float z(const Traffic& t) { return t.transform().position().z; }
};

// A long vehicle (a bus, a trailer: 2.5 m wide, 11 m long) standing in the road ahead, its middle off the car's
// centre line so that a ray from the middle of the bumper passes beside it, yet part of its side in the car's way.
TEST_F(TrafficScene, StopsShortOfALongVehicleAcrossAnyPartOfItsWidth) {
  struct Case {
    const char* tag;
    float offset;  // of the long vehicle's middle from the car's line, metres
    float yaw;     // of the long vehicle
    bool stops;
  };
  for (const Case& c : {Case{"Player", 1.6f, 0, true}, Case{"Player", -1.6f, 0, true}, Case{"Trailer", 2.0f, 0, true},
                        Case{"Player", -2.0f, 8, true}, Case{"Player", 2.6f, 0, false}}) {
    const std::string what = std::string(c.tag) + " at " + std::to_string(c.offset);
    Traffic& t = levelCar(0);
    Object& bus = body(c.tag, {c.offset, 1.5f, 40}, {2.5f, 2.6f, 11});
    bus.transform().setEulerAngles({0, c.yaw, 0});
    engine.runFor(12);
    const float nose = z(t) + TrafficCarLook{}.length / 2;
    if (c.stops) {
      EXPECT_FALSE(t.AI->activeSelf()) << what;
      EXPECT_EQ(t.blocker.get(), &bus) << what;
      // Short of its end (at 34.5 m, less where it is turned), never into it.
      EXPECT_LT(nose, 33.5f) << what;
      EXPECT_GT(nose, 20) << what;
      EXPECT_NEAR(bus.transform().position().z, 40, 1e-3f) << "not pushed: " << what;
    } else {
      EXPECT_TRUE(t.AI->activeSelf()) << what;
      EXPECT_GT(nose, 60) << "a vehicle beside its way does not stop it: " << what;
    }
    engine.destroy(bus);
    engine.destroy(t.gameObject());
    engine.step(0.02);
  }
}

// The player's vehicle backs (or swings its tail) at a car that waits for it: the car cannot get round it, so it
// gives way backwards while its way back is clear, and stands when another car is close behind.
TEST_F(TrafficScene, AWaitingCarGivesWayBackwardsToThePlayersVehicleComingAtIt) {
  Traffic& t = levelCar(0);
  Object& trailer = body("Trailer", {0, 1.5f, 30}, {2.5f, 2.6f, 10});
  engine.runFor(8);
  ASSERT_FALSE(t.AI->activeSelf());
  const float waited = z(t);
  const float halfCar = TrafficCarLook{}.length / 2;
  float minGap = 100;
  for (int i = 0; i < 700; ++i) {  // 14 s backing at 1 m/s: 4 m short of the car's nose at the end
    trailer.transform().setPosition(trailer.transform().position() - Vec3(0, 0, 0.02f));
    engine.step(0.02);
    minGap = std::min(minGap, trailer.transform().position().z - 5 - (z(t) + halfCar));
  }
  EXPECT_GT(minGap, 0.5f) << "never touched";
  EXPECT_LT(z(t), waited - 4) << "it backed away";
  EXPECT_FALSE(t.AI->activeSelf());

  // Another car standing close behind: this one stays where it is and is rammed, rather than ramming it.
  Traffic& behind = car(z(t) - halfCar - 1.5f - 2);  // its nose 1.5 m behind this one's tail
  behind.gameObject().setTag("Traffic");
  behind.raycastPoint.clear();
  behind.AI->setActive(false);
  engine.step(0.02);
  const float held = z(t);
  for (int i = 0; i < 100; ++i) {
    trailer.transform().setPosition(trailer.transform().position() - Vec3(0, 0, 0.02f));
    engine.step(0.02);
  }
  EXPECT_NEAR(z(t), held, 0.05f);
}

TEST_F(TrafficScene, AnyLookOutThatSeesSomethingStopsTheCar) {
  Traffic& t = car(0);
  // A second look-out on the flank, looking out sideways at nothing, listed after the one that sees the cone.
  Object& side = engine.createObject("Side eye", &t.gameObject());
  side.transform().setLocalPosition({1.1f, 1, 0});
  side.transform().setLocalEulerAngles({0, 90, 0});
  t.raycastPoint.emplace_back(&side);
  Object& cone = body("obs", {0, 1, 30}, {1, 2, 1});
  engine.runFor(8);
  EXPECT_FALSE(t.AI->activeSelf());
  EXPECT_LT(z(t) + 2.2f, 29.5f);
  EXPECT_EQ(t.blocker.get(), &cone);
}

// Two cars that meet nose to nose each see the other: without a rule, both would stand for ever.
TEST_F(TrafficScene, TwoCarsThatSeeEachOtherDoNotWaitForEachOtherForEver) {
  net->addRoad({1, 0, 1, 3.5f, 10, true});  // the same lane, southwards
  // Cars as levels build them, under one traffic parent.
  Traffic& north = levelCar(0);
  Traffic& south = levelCar(0);
  south.AI->getComponent<ai::AgentRig>()->agent().placeOn({1, false}, 500 - 16);
  engine.runFor(3);
  EXPECT_LT(z(south) - z(north), 14.5f) << "they meet within each other's look-out";
  engine.runFor(12);
  EXPECT_GT(z(north), 30) << "the first made drives on";
  EXPECT_LT(z(south), -15) << "the other waits until it has passed, then drives on too";
}

// Four cars at a crossing, each nose at the next one's side: each waits for the next, round the ring. The ring is
// broken and every one gets on its way.
TEST_F(TrafficScene, ARingOfCarsWaitingForEachOtherIsBroken) {
  // Eastwards along z = -2, northwards along x = 2, westwards along z = 2, southwards along x = -2.
  net->nodes = {{-200, 0, -2}, {200, 0, -2}, {2, 0, -200}, {2, 0, 200},
                {200, 0, 2},   {-200, 0, 2}, {-2, 0, 200}, {-2, 0, -200}};
  net->roads = {
      {0, 1, 1, 3.5f, 10, true}, {2, 3, 1, 3.5f, 10, true}, {4, 5, 1, 3.5f, 10, true}, {6, 7, 1, 3.5f, 10, true}};
  std::vector<Traffic*> cars;
  std::vector<Vec3> starts;
  for (int road = 0; road < 4; ++road) {
    Traffic& t = levelCar(0);
    t.AI->getComponent<ai::AgentRig>()->agent().placeOn({road, false}, 196);
    cars.push_back(&t);
    starts.push_back(t.transform().position());
  }
  engine.step(0.02);
  // Each sees the next; the ring may be broken already in this first frame, by the last of them to look.
  EXPECT_GE(std::count_if(cars.begin(), cars.end(), [](const Traffic* t) { return bool(t->blocker); }), 3);
  engine.runFor(20);
  for (size_t i = 0; i < cars.size(); ++i)
    EXPECT_GT(glm::length(cars[i]->transform().position() - starts[i]), 40) << "car " << i;
}

TEST_F(TrafficScene, StopsWithinItsRayForEachStoppingTagAndDrivesOnWhenClear) {
  for (const char* tag : {"Player", "Trailer", "obs", "Traffic"}) {
    Traffic& t = car(0);
    Object& thing = body(tag, {0, 1, 40}, {3, 2, 1});
    engine.runFor(12);
    // Stopped with the thing less than 10 m ahead of the look-out point, wheels at rest.
    const float gap = 40 - 0.5f - (z(t) + 2.2f);
    // The near face of the thing is at 39.5 and the look-out point is 2.2 ahead of the root, so a
    // car stopped at z = 30 has a gap of 7.3.
    EXPECT_GT(gap, 0) << tag;
    EXPECT_LT(gap, 10) << tag;
    EXPECT_FALSE(t.AI->activeSelf()) << tag;
    for (ObjectRef& w : t.WheelArrays) EXPECT_EQ(w->transform().localEulerAngles(), Vec3(0)) << tag;
    const float stopped = z(t);
    engine.runFor(1);
    EXPECT_FLOAT_EQ(z(t), stopped) << tag;
    engine.destroy(thing);
    engine.runFor(2);
    EXPECT_TRUE(t.AI->activeSelf()) << tag;
    EXPECT_GT(z(t), stopped + 2) << tag;
    EXPECT_NE(t.WheelArrays[0]->transform().localEulerAngles().x, 0) << "wheels spin while it drives";
    // A car left behind would itself be an obstacle for the next one, since traffic cars stop for
    // the Traffic tag.
    engine.destroy(t.gameObject());
    engine.step(0.02);
  }
}

TEST_F(TrafficScene, OtherTagsDoNotStopIt) {
  Traffic& t = car(0);
  body("Untagged", {0, 1, 30}, {0.5f, 0.5f, 0.5f});
  body("Building", {0, 1, 15}, {0.5f, 0.5f, 0.5f}).getComponent<Rigidbody>()->isKinematic = true;
  engine.runFor(6);
  EXPECT_TRUE(t.AI->activeSelf());
  // Past 40 the car has left both bodies behind, at 15 and 30. It is kinematic, so contact with
  // them cannot hold it back.
  EXPECT_GT(z(t), 40);
}

TEST_F(TrafficScene, ARolledCarIsSetUprightAfterJustOverASecondInTotal) {
  struct Case {
    float roll;
    bool reset;
  };
  // The cases pin both edges of the tipped range: 61 and 299 count as tipped, while exactly 60 and
  // 300 do not.
  for (const Case& c : {Case{90, true}, Case{180, true}, Case{61, true}, Case{299, true}, Case{60, false},
                        Case{300, false}, Case{30, false}}) {
    Traffic& t = car(0);
    t.raycastPoint.clear();  // no look-out: the agent stays as the scene left it
    t.AI->setActive(false);
    t.transform().setEulerAngles({0, 30, c.roll});
    const float y0 = t.transform().position().y;
    engine.runFor(0.6);
    // Upright for a moment: the time tipped over still counts.
    t.transform().setEulerAngles({0, 30, 0});
    engine.runFor(0.3);
    // The 0.3 s spent upright neither adds to resetTime nor clears it. A roll outside the range
    // never starts the count.
    EXPECT_NEAR(t.resetTime, c.reset ? 0.6f : 0.0f, 0.03f) << c.roll;
    t.transform().setEulerAngles({0, 30, c.roll});
    // 0.6 + 0.38 = 0.98 s tipped, just short of one second; the next 0.1 s brings the total to
    // 1.08 and triggers the reset.
    engine.runFor(0.38);
    EXPECT_NEAR(t.transform().eulerAngles().z, c.roll, 0.5f) << "not yet: " << c.roll;
    engine.runFor(0.1);
    if (c.reset) {
      EXPECT_NEAR(t.transform().eulerAngles().z, 0, 0.01f) << c.roll;
      EXPECT_NEAR(t.transform().eulerAngles().y, 30, 0.1f) << c.roll;
      // The reset lifts the car by 3 and keeps its heading. A kinematic body does not fall, so the
      // height still holds when it is read.
      EXPECT_NEAR(t.transform().position().y, y0 + 3, 0.01f) << c.roll;
      EXPECT_FLOAT_EQ(t.resetTime, 0) << c.roll;
    } else {
      EXPECT_NEAR(t.transform().position().y, y0, 0.01f) << c.roll;
    }
    engine.destroy(t.gameObject());
    engine.step(0.02);
  }
}

TEST_F(TrafficScene, LoadSwitchesFarCarsOffAndNearOnesOnWithinASecond) {
  Traffic& nearCar = car(0);
  Traffic& farCar = car(300);
  auto& load = engine.createObject("Load").addComponent<Load>();
  load.AICarPerent = parent;
  load.distance = 100;
  Object& player = engine.createObject("Truck");
  player.transform().setPosition({10, 0, -30});
  Object& playerBody = engine.createObject("Body", &player);
  playerBody.setTag("Player");
  engine.step(0.02);
  ASSERT_EQ(load.AICar.size(), 2u);
  EXPECT_EQ(nearCar.gameObject().tag(), "Traffic");
  // With the first frame this makes 3.92 s, and the 0.2 s below carries the run past the four
  // second mark.
  engine.runFor(3.9);  // nothing is switched in the first four seconds
  EXPECT_TRUE(farCar.AI->activeSelf());
  EXPECT_TRUE(farCar.enabled());
  engine.runFor(0.2);
  EXPECT_EQ(load.target.get(), &player) << "the root of the player's hierarchy";
  EXPECT_FALSE(farCar.AI->activeSelf());
  // Both must be off: an enabled Traffic would switch the AI child on again over a clear road.
  EXPECT_FALSE(farCar.enabled());
  EXPECT_TRUE(nearCar.enabled());
  const float farZ = z(farCar);
  engine.runFor(3);
  EXPECT_FLOAT_EQ(z(farCar), farZ) << "a far car stands still";
  // The player comes near: the car starts within one second.
  player.transform().setPosition({0, 0, farZ - 40});
  // The player now stands 40 from the car, inside the distance of 100. The run is slightly longer
  // than one second so that a check falls within it.
  engine.runFor(1.05);
  EXPECT_TRUE(farCar.enabled());
  EXPECT_TRUE(farCar.AI->activeSelf());
  engine.runFor(1);
  EXPECT_GT(z(farCar), farZ);
}

TEST_F(TrafficScene, TheDevelopersKeyLogsAndRunsTheTrafficClockBackwards) {
  Traffic& t = car(0);
  engine.createObject("Dev").addComponent<TimeControl>();
  engine.runFor(1);
  engine.input().pressKey(Key::P);
  engine.step(0.02);
  EXPECT_FALSE(engine.log().contains("paused")) << "P is the player's pause key";
  const float z1 = z(t);
  engine.input().pressKey(Key::F2);
  engine.step(0.02);
  EXPECT_TRUE(engine.log().contains("paused"));
  EXPECT_FLOAT_EQ(clock::Timekeeper::of(engine).clock("Traffic").localTimeScale, -1.0f);
  engine.runFor(1);
  EXPECT_NEAR(z(t), z1, 0.1f) << "an agent on a clock running backwards does not drive";
}

}  // namespace
