#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace wh;

namespace {

// Writes "<object> enter|stay|exit <other collider's object>" for every trigger callback it gets.
struct TriggerJournal : Component {
  // Set after the component is added; until then callbacks are dropped without a line. The vector
  // is not owned and must outlive the component.
  std::vector<std::string>* out = nullptr;
  void note(const char* what, Collider& other) {
    if (out) out->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  void OnTriggerEnter(Collider& c) override { note("enter", c); }
  void OnTriggerStay(Collider& c) override { note("stay", c); }
  void OnTriggerExit(Collider& c) override { note("exit", c); }
};

// Member order matters: the world is built after the engine it attaches to and is destroyed before
// it, and the journal outlives both, so a callback during teardown still has a vector to write to.
struct PhysicsWorldTest : ::testing::Test {
  std::vector<std::string> journal;
  Engine engine;
  PhysicsWorld world{engine};

  Object& ground() {
    Object& g = engine.createObject("Ground");
    g.addComponent<PlaneCollider>();
    return g;
  }
  // The size is the full edge length, so a volume at z = 10 with size 4 spans z = 8 to 12.
  Object& volume(const std::string& name, const Vec3& pos, const Vec3& size) {
    Object& v = engine.createObject(name);
    v.transform().setPosition(pos);
    v.addComponent<BoxCollider>(size).setTrigger(true);
    v.addComponent<TriggerJournal>().out = &journal;
    return v;
  }
  // A box body; `speed` along +z with gravity off makes it drive straight through the scene.
  Object& body(const std::string& name, const Vec3& pos, float speed = 0, bool gravity = true) {
    // The collider keeps its default size, a unit cube, so a body resting on the ground has its
    // centre at y = 0.5.
    Object& b = engine.createObject(name);
    b.transform().setPosition(pos);
    b.addComponent<BoxCollider>();
    auto& rb = b.addComponent<Rigidbody>();
    rb.useGravity = gravity;
    rb.setVelocity({0, 0, speed});
    b.addComponent<TriggerJournal>().out = &journal;
    return b;
  }
  // Matches whole lines, so the order of the two names matters: "Gate enter Car" and "Car enter
  // Gate" are counted apart.
  size_t count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
  // Gives the journal's size for a line that is absent, so a missing line compares as later than
  // every line present. Check with count that a line exists before relying on its order.
  size_t indexOf(const std::string& line) const {
    return static_cast<size_t>(std::find(journal.begin(), journal.end(), line) - journal.begin());
  }
};

TEST_F(PhysicsWorldTest, FallingBoxLandsOnGroundPlaneAndTransformFollows) {
  ground();
  Object& box = body("Box", {0, 5, 0});
  box.transform().setEulerAngles({0, 30, 0});
  engine.runFor(0.5);
  EXPECT_LT(box.transform().position().y, 4.0f);  // falling, written back each step
  engine.runFor(3.0);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(box.transform().eulerAngles().y, 30.0f, 0.5f);
  EXPECT_LT(glm::length(box.getComponent<Rigidbody>()->velocity()), 0.05f);
  // 0.5 s and 3.0 s at 0.02 s a step are 25 + 150 = 175 steps, none lost or added between the two
  // runs.
  EXPECT_EQ(world.stepCount(), 175u);
}

TEST_F(PhysicsWorldTest, SphereAndLyingCapsuleRestOnTheirRadius) {
  ground();
  Object& ball = engine.createObject("Ball");
  ball.transform().setPosition({-3, 2, 0});
  ball.addComponent<SphereCollider>(0.4f);
  ball.addComponent<Rigidbody>();
  Object& log = engine.createObject("Log");
  log.transform().setPosition({3, 2, 0});
  auto& capsule = log.addComponent<CapsuleCollider>(0.3f, 2.0f);
  // Direction 0 lays the long axis along x, so the centre comes to rest one radius, 0.3, above the
  // plane; an upright capsule would rest higher.
  capsule.setDirection(0);
  log.addComponent<Rigidbody>();
  engine.runFor(3.0);
  EXPECT_NEAR(ball.transform().position().y, 0.4f, 0.02f);
  EXPECT_NEAR(log.transform().position().y, 0.3f, 0.02f);
}

TEST_F(PhysicsWorldTest, BodyDrivingThroughVolumeGetsEnterStaysExitOnBothSides) {
  volume("Gate", {0, 0, 10}, {4, 4, 4});
  body("Car", {0, 0, 0}, 10, false);
  engine.runFor(2.0);
  // Touching from z = 7.5 to 12.5 at 10 m/s: about 25 steps.
  EXPECT_EQ(count("Gate enter Car"), 1u);
  EXPECT_EQ(count("Gate exit Car"), 1u);
  EXPECT_EQ(count("Car enter Gate"), 1u);
  EXPECT_EQ(count("Car exit Gate"), 1u);
  // The first touching step gives the enter and the following ones give stays, so about 24 are
  // expected. The range leaves room for rounding where contact begins and ends.
  EXPECT_GE(count("Gate stay Car"), 22u);
  EXPECT_LE(count("Gate stay Car"), 26u);
  EXPECT_EQ(count("Car stay Gate"), count("Gate stay Car"));
  EXPECT_LT(indexOf("Gate enter Car"), indexOf("Gate stay Car"));
  EXPECT_LT(indexOf("Gate stay Car"), indexOf("Gate exit Car"));
  // The car ends near z = 20, well clear of the gate. Its exit line being last also fixes the
  // order of the two sides: the volume is told before the body.
  EXPECT_EQ(journal.back(), "Car exit Gate");
}

TEST_F(PhysicsWorldTest, BodyInsideOverlappingVolumesIsReportedToEach) {
  volume("Checkpoint", {0, 0, 0}, {6, 6, 6});
  volume("Water", {1, 0, 0}, {6, 6, 6});
  body("Car", {0.5f, 0, 0}, 0, false);
  // A body that starts inside and never moves still enters on the first step; the stays begin with
  // the second.
  engine.step(0.02);
  EXPECT_EQ(count("Checkpoint enter Car"), 1u);
  EXPECT_EQ(count("Water enter Car"), 1u);
  EXPECT_EQ(count("Car enter Checkpoint"), 1u);
  EXPECT_EQ(count("Car enter Water"), 1u);
  engine.step(0.02);
  EXPECT_EQ(count("Checkpoint stay Car"), 1u);
  EXPECT_EQ(count("Water stay Car"), 1u);
}

// Ways of leaving a volume without moving out of it: the side that is still there gets exactly one exit.
struct LeaveCase {
  const char* name;
  void (*leave)(Engine&, Object& volume, Object& car);
  const char* exitLine;
  const char* otherSide;  // the other side's exit line ...
  size_t otherSideCount;  // ... heard only when that object is still active
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeaveInsideVolume : public PhysicsWorldTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveInsideVolume, GivesOneExit) {
  Object& gate = volume("Gate", {0, 0, 0}, {6, 6, 6});
  Object& car = body("Car", {0, 0, 0}, 0, false);
  engine.runFor(0.1);
  ASSERT_EQ(count("Gate enter Car"), 1u);
  // Only BodyDestroyed steps the engine itself, since a destroyed object lives on until its frame
  // ends. In the other cases the exit line has to come out of the call that deactivates or
  // disables.
  GetParam().leave(engine, gate, car);
  EXPECT_EQ(count(GetParam().exitLine), 1u);  // at once, not a step later
  engine.runFor(0.2);
  EXPECT_EQ(count(GetParam().exitLine), 1u);
  // The two enters are the original ones, one for each side.
  EXPECT_EQ(count("Gate enter Car") + count("Car enter Gate"), 2u);  // nothing re-enters
  EXPECT_EQ(count(GetParam().otherSide), GetParam().otherSideCount);
  // Nothing stays after leaving (a destroyed body still takes part in the rest of its frame).
  const auto lastStay = std::find(journal.rbegin(), journal.rend(), "Gate stay Car");
  // Counted from the back, the left side is the last stay's index plus one, or 0 when there is no
  // stay. With the last stay at index 9 and the exit at 10 this reads 10 < 11; a stay after the
  // exit would fail.
  EXPECT_LT(static_cast<size_t>(journal.rend() - lastStay), indexOf(GetParam().exitLine) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LeaveInsideVolume,
    ::testing::Values(LeaveCase{"BodyDestroyed",
                                [](Engine& e, Object&, Object& car) {
                                  e.destroy(car);
                                  e.step(0.02);
                                },
                                "Gate exit Car", "Car exit Gate", 0},
                      LeaveCase{"BodyDeactivated", [](Engine&, Object&, Object& car) { car.setActive(false); },
                                "Gate exit Car", "Car exit Gate", 0},
                      LeaveCase{
                          "ColliderDisabled",
                          [](Engine&, Object&, Object& car) { car.getComponent<BoxCollider>()->setEnabled(false); },
                          "Gate exit Car", "Car exit Gate", 1},
                      LeaveCase{"VolumeDeactivated", [](Engine&, Object& gate, Object&) { gate.setActive(false); },
                                "Car exit Gate", "Gate exit Car", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, OverlappingBoundsWithoutPenetrationIsNoTouch) {
  volume("Gate", {0, 0, 0}, {2, 2, 2});
  Object& ball = engine.createObject("Ball");
  ball.addComponent<SphereCollider>(0.5f);
  // Kinematic, so the ball stays exactly where the test puts it and the gap to the corner is
  // known.
  ball.addComponent<Rigidbody>().isKinematic = true;
  // Off the box's corner: the bounds overlap, the shapes are 0.07 apart.
  ball.transform().setPosition({1.4f, 1.4f, 0});
  engine.runFor(0.2);
  EXPECT_EQ(count("Gate enter Ball"), 0u);
  // The centre is now 0.2 past the corner on both axes, about 0.28 away from it and within the
  // radius of 0.5.
  ball.transform().setPosition({1.2f, 1.2f, 0});
  engine.runFor(0.04);
  EXPECT_EQ(count("Gate enter Ball"), 1u);
}

TEST_F(PhysicsWorldTest, CompoundBodyReportsEachChildColliderOncePerStep) {
  volume("Gate", {0, 0, 0}, {10, 4, 10});
  Object& truck = engine.createObject("Truck");
  truck.addComponent<Rigidbody>().useGravity = false;
  truck.addComponent<TriggerJournal>().out = &journal;
  Object& cab = engine.createObject("Cab", &truck);
  cab.addComponent<BoxCollider>();
  cab.addComponent<TriggerJournal>().out = &journal;
  // Bed has no journal of its own, so its contacts show up only in the lines of Gate and Truck.
  Object& bed = engine.createObject("Bed", &truck);
  bed.transform().setLocalPosition({0, 0, -2});
  bed.addComponent<BoxCollider>(Vec3(2, 1, 3));
  engine.runFor(0.1);  // 5 steps
  EXPECT_EQ(count("Gate enter Cab"), 1u);
  EXPECT_EQ(count("Gate enter Bed"), 1u);
  EXPECT_EQ(count("Gate stay Cab"), 4u);
  EXPECT_EQ(count("Gate stay Bed"), 4u);
  // The body's own object hears about each of its colliders.
  EXPECT_EQ(count("Truck enter Gate"), 2u);
  // A child hears only of its own collider, while the object with the body hears of both.
  EXPECT_EQ(count("Cab enter Gate"), 1u);
}

TEST_F(PhysicsWorldTest, TriggerCarriedByABodyNoticesStaticCollidersButNotItsOwnBody) {
  Object& post = engine.createObject("Post");
  post.transform().setPosition({0, 0, 12});
  post.addComponent<BoxCollider>();
  Object& car = body("Car", {0, 0, 0}, 10, false);
  Object& sensor = engine.createObject("Sensor", &car);
  sensor.transform().setLocalPosition({0, 0, 2});
  sensor.addComponent<BoxCollider>(Vec3(1, 1, 2)).setTrigger(true);
  sensor.addComponent<TriggerJournal>().out = &journal;
  engine.runFor(0.5);  // the sensor reaches z = 8: nothing but its own car near it
  EXPECT_EQ(count("Sensor enter Car"), 0u);
  EXPECT_TRUE(journal.empty());
  // After 0.9 s the car is at z = 9 and the front of its sensor at 12. The car's own box reaches
  // only 9.5, so it is the sensor alone that touches the post.
  engine.runFor(0.4);  // its front passes z = 11.5
  EXPECT_EQ(count("Sensor enter Post"), 1u);
  EXPECT_EQ(count("Car enter Post"), 1u);  // the body's object hears of its sensor too
}

TEST_F(PhysicsWorldTest, KinematicBodyMovedByItsTransformEntersAndLeavesVolume) {
  volume("Gate", {0, 0, 10}, {4, 4, 4});
  Object& car = engine.createObject("Car");
  car.addComponent<BoxCollider>();
  car.addComponent<Rigidbody>().isKinematic = true;
  // The car is placed before each step and advances 0.2 a step. It touches the gate between z =
  // 7.5 and 12.5, so the enter falls at i = 38, between the two checks below.
  for (int i = 0; i < 100; ++i) {
    car.transform().setPosition({0, 0, 0.2f * static_cast<float>(i)});
    engine.step(0.02);
    if (i == 30) {
      EXPECT_EQ(count("Gate enter Car"), 0u) << "at z = 6";
    }
    if (i == 45) {
      EXPECT_EQ(count("Gate enter Car"), 1u) << "at z = 9";
    }
  }
  EXPECT_EQ(count("Gate exit Car"), 1u);
  EXPECT_NEAR(car.transform().position().z, 19.8f, 1e-4f);  // physics never moved it
}

TEST_F(PhysicsWorldTest, RaycastReportsNearestColliderWithPointNormalAndDistance) {
  ground();
  Object& nearBox = engine.createObject("Near");
  nearBox.transform().setPosition({0, 1, 5});
  nearBox.addComponent<BoxCollider>(Vec3(2, 2, 2));
  nearBox.layer = 8;
  Object& farBox = engine.createObject("Far");
  farBox.transform().setPosition({0, 1, 10});
  farBox.addComponent<BoxCollider>(Vec3(2, 2, 2));
  Object& zone = engine.createObject("Zone");
  zone.transform().setPosition({0, 1, 2});
  zone.addComponent<BoxCollider>(Vec3(2, 2, 2)).setTrigger(true);
  // A moving body with two child colliders: the hit names the child.
  Object& truck = body("Truck", {5, 1, 0}, 0, false);
  Object& trailer = engine.createObject("Trailer", &truck);
  trailer.transform().setLocalPosition({0, 0, 3});
  trailer.addComponent<BoxCollider>();
  trailer.setTag("Trailer");
  // The step lets the world take in the objects just placed before rays are cast at them.
  engine.step(0.02);

  auto hit = world.raycast({0, 1, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &nearBox);
  // The box is centred at z = 5 with half length 1, so its near face is at 4. The trigger in front
  // of it, with its face at z = 1, is passed over by default.
  EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.0f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hit->rigidbody, nullptr);

  // Clearing bit 8 hides the near box, which is on layer 8, and the ray goes on to the far one.
  hit = world.raycast({0, 1, 0}, {0, 0, 1}, 100, kAllLayers & ~(1u << 8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &farBox);
  EXPECT_FALSE(world.raycast({0, 1, 0}, {0, 0, 1}, 3.5f));  // too short
  hit = world.raycast({0, 1, 0}, {0, 0, 1}, 100, kDefaultRaycastLayers, true);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &zone);

  hit = world.raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Ground");
  EXPECT_NEAR(hit->distance, 10.0f, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

  truck.getComponent<Rigidbody>()->setVelocity({0, 0, 10});
  engine.runFor(0.5);  // the trailer child is now near z = 8
  // The truck has moved 5 along z, which puts the trailer at 3 + 5 = 8 and its side face at x =
  // 5.5. The truck's own box spans z = 4.5 to 5.5, out of the ray's way.
  hit = world.raycast({10, 1, 8}, {-1, 0, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->tag(), "Trailer");
  // The collider names the child that was hit, the rigidbody the parent that carries it.
  EXPECT_EQ(hit->rigidbody, truck.getComponent<Rigidbody>());
  EXPECT_NEAR(hit->point.x, 5.5f, 1e-3f);
}

// A box swept ahead touches what a ray down its middle passes beside; what `accept` refuses (the ground, an
// untagged post) it goes through to what lies behind; a body is taken or left collider by collider.
TEST_F(PhysicsWorldTest, BoxcastFindsWhatItsWidthTouchesAndPassesThroughWhatItRefuses) {
  ground();
  Object& post = engine.createObject("Post");
  post.transform().setPosition({0, 1, 4});
  post.addComponent<BoxCollider>(Vec3(0.4f, 2, 0.4f));
  Object& side = engine.createObject("Side");  // its near face at z = 8, beside the middle line
  side.transform().setPosition({1.6f, 1, 9});
  side.addComponent<BoxCollider>(Vec3(2, 2, 2));
  side.setTag("Player");
  Object& truck = body("Truck", {-1.2f, 1, 15}, 0, false);  // its own collider untagged, a tagged child
  Object& cab = engine.createObject("Cab", &truck);
  cab.transform().setLocalPosition({0, 0, 2});
  cab.addComponent<BoxCollider>();
  cab.setTag("Player");
  engine.step(0.02);
  const Vec3 half(1, 0.4f, 0.05f);
  auto tagged = [](const Object& o) { return o.compareTag("Player"); };

  EXPECT_EQ(world.raycast({0, 1, 0}, {0, 0, 1}, 20, kDefaultRaycastLayers)->object, &post);
  auto hit = world.boxcast({0, 1, 0}, half, identityQuat(), {0, 0, 1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &post) << "everything counts without a filter";
  EXPECT_NEAR(hit->distance, 4 - 0.2f - 0.05f, 0.05f);
  hit = world.boxcast({0, 1, 0}, half, identityQuat(), {0, 0, 1}, 20, kDefaultRaycastLayers, tagged);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &side) << "the post refused, the box's edge touches the side";
  EXPECT_NEAR(hit->distance, 8 - 0.05f, 0.05f);
  EXPECT_FALSE(world.raycast({0, 1, 5}, {0, 0, 1}, 20)) << "a ray down the middle, past the post, misses it";
  EXPECT_FALSE(world.boxcast({0, 1, 0}, half, identityQuat(), {0, 0, 1}, 7.5f, kDefaultRaycastLayers, tagged))
      << "out of reach";
  // Turned a quarter round, the same box is thin across (and 2 m long): it slips between the side and the truck,
  // and moved over, through the truck's untagged body to its tagged cab behind.
  EXPECT_FALSE(world.boxcast({0, 1, 0}, half, yawToQuat(90), {0, 0, 1}, 30, kDefaultRaycastLayers, tagged));
  hit = world.boxcast({-1, 1, 0}, half, yawToQuat(90), {0, 0, 1}, 30, kDefaultRaycastLayers, tagged);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &cab);
  EXPECT_NEAR(hit->distance, 16.5f - 1, 0.05f);
  EXPECT_EQ(hit->rigidbody, truck.getComponent<Rigidbody>());
}

// Bullet's bounds for a body cover its path as predicted before the solver runs: a ray after the step must find a
// body the solver sent elsewhere (a 1 m box bouncing back off a wall at 30 m/s) where the step left it.
TEST_F(PhysicsWorldTest, RaysFindABodyWhereTheLastStepLeftIt) {
  Object& wall = engine.createObject("Wall");
  wall.transform().setPosition({-1.4f, 1, 3});
  wall.addComponent<BoxCollider>(Vec3(3.2f, 3, 1)).setRestitution(1);
  Object& dart = body("Dart", {0, 1, 0}, 30, false);
  dart.getComponent<BoxCollider>()->setRestitution(1);
  bool bounced = false;
  for (int i = 0; i < 15; ++i) {
    engine.step(0.02);
    bounced = bounced || dart.getComponent<Rigidbody>()->velocity().z < 0;
    const float z = dart.transform().position().z;
    const auto hit = world.raycast({5, 1, z}, {-1, 0, 0}, 10);  // from the side the wall leaves open
    ASSERT_TRUE(hit) << "step " << i << " at z " << z;
    EXPECT_EQ(hit->object, &dart) << "step " << i;
  }
  EXPECT_TRUE(bounced);
}

// A collider moved under a body joins it at the next step and stands alone again when moved back out, though no
// collider or body came or went meanwhile (a rack's parts mounted on a truck); so does a body's own collider when
// the body is switched off.
TEST_F(PhysicsWorldTest, CollidersMovedUnderABodyOrLeftByOneRideWithItOrStandAlone) {
  Object& truck = body("Truck", {0, 1, 0}, 0, false);
  Object& crate = engine.createObject("Crate");
  crate.transform().setPosition({5, 1, 0});
  crate.addComponent<BoxCollider>();
  engine.step(0.02);
  // The crate's body as a ray from above sees it; nothing if the ray misses the crate.
  auto crateBody = [&]() -> std::optional<Rigidbody*> {
    const auto hit = world.raycast({5, 5, 0}, {0, -1, 0}, 10);
    if (!hit || hit->object != &crate) return std::nullopt;
    return hit->rigidbody;
  };
  ASSERT_EQ(crateBody(), std::optional<Rigidbody*>(nullptr));
  crate.setParent(&truck, true);
  engine.step(0.02);
  EXPECT_EQ(crateBody(), std::optional(truck.getComponent<Rigidbody>()));
  crate.setParent(nullptr, true);
  engine.step(0.02);
  EXPECT_EQ(crateBody(), std::optional<Rigidbody*>(nullptr));
  // A body switched off leaves its own box standing as a static collider.
  truck.getComponent<Rigidbody>()->setEnabled(false);
  engine.step(0.02);
  const auto hit = world.raycast({0, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &truck);
  EXPECT_EQ(hit->rigidbody, nullptr);
}

// The world looks again only at colliders whose settings or pose changed: every kind of change to a static
// collider, one after another, must still reach its volume by the next step.
TEST_F(PhysicsWorldTest, StaticColliderFollowsEveryChangeOfItsSettingsAndPose) {
  Object& rack = engine.createObject("Rack");
  rack.transform().setPosition({0, 1, 10});
  Object& post = engine.createObject("Post", &rack);
  auto& box = post.addComponent<BoxCollider>(Vec3(2, 2, 2));
  const auto distance = [&](bool triggers = false) {
    engine.step(0.02);
    const auto hit = world.raycast({0, 1, 0}, {0, 0, 1}, 100, kDefaultRaycastLayers, triggers);
    return hit ? hit->distance : -1.0f;
  };
  const auto moveRack = [&](float dz) { rack.transform().translate({0, 0, dz}); };
  struct Case {
    const char* change;
    std::function<void()> apply;
    float expected;  // ray distance to the near face after the next step; -1 for no hit
    bool triggers = false;
  };
  const Case cases[] = {
      {"built", [] {}, 9},
      {"size",
       [&] {
         box.setSize({2, 2, 4});
       },
       8},
      {"centre",
       [&] {
         box.setCenter({0, 0, -1});
       },
       7},
      {"parent moved", [&] { moveRack(5); }, 12},
      {"parent moved again", [&] { moveRack(5); }, 17},
      {"parent moved twice between steps", [&] { moveRack(1), moveRack(-1); }, 17},
      {"parent scaled",
       [&] {
         rack.transform().setLocalScale({1, 1, 2});
       },
       14},  // centre 18, half length 4
      {"own object moved",
       [&] {
         post.transform().setLocalPosition({0, 0, 1});
       },
       16},
      {"made a trigger", [&] { box.setTrigger(true); }, -1},
      {"seen as a trigger", [] {}, 16, true},
      {"solid again", [&] { box.setTrigger(false); }, 16},
  };
  for (const Case& c : cases) {
    c.apply();
    EXPECT_NEAR(distance(c.triggers), c.expected, 1e-3f) << c.change;
  }
  // A collider that leaves while its change waits for the step is simply gone.
  moveRack(3);
  box.setEnabled(false);
  EXPECT_NEAR(distance(), -1, 1e-3f);
  box.setEnabled(true);
  moveRack(-3);
  EXPECT_NEAR(distance(), 16, 1e-3f);
  moveRack(3);
  engine.destroy(post);
  EXPECT_NEAR(distance(), -1, 1e-3f);
}

TEST_F(PhysicsWorldTest, ForceModesChangeVelocityAsDocumented) {
  // Force gives 10 / 2 * 0.02 = 0.1 and Acceleration ignores the mass: 10 * 0.02 = 0.2. Impulse
  // leaves out the time, 10 / 2 = 5, and VelocityChange leaves out both, 10.
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, mass 2, argument 10
  };
  float x = 0;
  for (const Case& c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                        Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
    // Gravity is off and each body starts 5 further along x than the one before, so nothing but
    // the added force changes its speed.
    Object& b = body("B", {x += 5, 50, 0}, 0, false);
    auto& rb = *b.getComponent<Rigidbody>();
    rb.mass = 2;
    engine.step(0.02);
    rb.addForce({10, 0, 0}, c.mode);
    engine.step(0.02);
    EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    engine.step(0.02);  // a force lasts one step only
    EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    engine.destroy(b);
  }
}

TEST_F(PhysicsWorldTest, CentreOfMassOffsetDecidesWhereForcesTurnTheBody) {
  Object& b = body("B", {0, 50, 0}, 0, false);
  auto& rb = *b.getComponent<Rigidbody>();
  rb.centerOfMass = {0.4f, 0, 0};
  engine.step(0.02);
  EXPECT_NEAR(glm::length(rb.worldCenterOfMass() - Vec3(0.4f, 50, 0)), 0, 1e-5f);
  rb.addForceAtPosition({0, 0, 100}, rb.worldCenterOfMass());
  engine.step(0.02);
  EXPECT_LT(glm::length(rb.angularVelocity()), 1e-5f);
  // The origin lies 0.4 to the -x side of the centre of mass, so a push of 100 along z has a
  // torque of 40 about y. That is why the check below looks at y.
  rb.addForceAtPosition({0, 0, 100}, b.transform().position());  // off the centre of mass
  engine.step(0.02);
  EXPECT_GT(std::fabs(rb.angularVelocity().y), 0.1f);
  // The object's origin stays where the transform says, 0.4 from the centre of mass.
  EXPECT_NEAR(glm::length(b.transform().position() - rb.worldCenterOfMass()), 0.4f, 1e-4f);
}

TEST_F(PhysicsWorldTest, TransformSetByGameCodeTeleportsDynamicBody) {
  ground();
  Object& box = body("Box", {0, 0.5f, 0});
  engine.runFor(0.5);
  box.transform().setPosition({20, 3, 0});
  // A single step shows the body taking over the new place: had physics written its own pose back
  // instead, x would be 0 again.
  engine.step(0.02);
  EXPECT_NEAR(box.transform().position().x, 20, 1e-4f);
  EXPECT_GT(box.transform().position().y, 2.9f);
  // The drop from y = 3 also shows that the body is still dynamic after the teleport, and that the
  // plane holds it at x = 20.
  engine.runFor(2.0);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsWorldTest, KinematicFlagFreezesAndReleasesBodyWithoutReenteringVolumes) {
  ground();
  // The zone spans y = 0 to 10, so the box is inside it both while held at 5 and after landing at
  // 0.5.
  volume("Zone", {0, 5, 0}, {10, 10, 10});
  Object& box = body("Box", {0, 5, 0});
  auto& rb = *box.getComponent<Rigidbody>();
  rb.isKinematic = true;
  engine.runFor(1.0);
  EXPECT_NEAR(box.transform().position().y, 5, 1e-5f);
  rb.isKinematic = false;
  engine.runFor(2.0);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  // One enter across both states: switching the flag must not end the contact and begin it anew.
  EXPECT_EQ(count("Zone enter Box"), 1u);
  EXPECT_EQ(count("Zone exit Box"), 0u);
}

TEST_F(PhysicsWorldTest, WorldBuiltAfterObjectsTakesThemInAndDetachesWhenGone) {
  // A separate engine, because the fixture's own already has a world attached before any object
  // exists.
  Engine other;
  Object& g = other.createObject("Ground");
  g.addComponent<PlaneCollider>();
  Object& box = other.createObject("Box");
  box.transform().setPosition({0, 3, 0});
  box.addComponent<BoxCollider>();
  box.addComponent<Rigidbody>();
  {
    PhysicsWorld late(other);
    other.runFor(2.0);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  }
  // Leaving the scope destroyed the world, which must clear the engine's pointer to it as well as
  // the body it made for the box.
  EXPECT_EQ(other.physics(), nullptr);
  other.runFor(0.1);  // no world: nothing moves, nothing breaks
  EXPECT_EQ(box.getComponent<Rigidbody>()->bulletBody(), nullptr);
}

}  // namespace
