#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/ai/AgentRig.h"
#include "packages/clock/Timekeeper.h"

using namespace wh;
using namespace wh::ai;

namespace {

// A T junction: a road north from the origin to node 1 at z = 100, then roads west and east from there.
struct AgentScene : ::testing::Test {
  Engine engine;
  std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>(engine);
  RoadNetwork* net = nullptr;

  void SetUp() override {
    Object& ground = engine.createObject("Ground");
    ground.transform().setPosition({0, 0.6f, 0});  // the ground is above the nodes: cars must find it
    ground.addComponent<BoxCollider>(Vec3(600, 1, 600)).setCenter({0, -0.5f, 0});
    net = &engine.createObject("Roads").addComponent<RoadNetwork>();
    net->addNode({0, 0, 0});
    net->addNode({0, 0, 100});
    net->addNode({-100, 0, 100});
    net->addNode({100, 0, 100});
    net->addRoad({0, 1, 1, 3.5f, 12, false});
    net->addRoad({1, 2, 1, 3.5f, 8, false});
    net->addRoad({1, 3, 1, 3.5f, 8, false});
  }

  // A car: kinematic body with a box that holds the ground probe's start, and its "AI" child with the rig.
  AgentRig& car(const std::string& name) {
    Object& c = engine.createObject(name);
    c.addComponent<BoxCollider>(Vec3(2, 1.5f, 4)).setCenter({0, 1.05f, 0});
    c.addComponent<Rigidbody>().isKinematic = true;
    Object& ai = engine.createObject("AI", &c);
    auto& rig = ai.addComponent<AgentRig>();
    rig.agent().body = &c;
    rig.agent().network = net;
    rig.agent().placeOn({0, false}, 0);
    return rig;
  }
  Vec3 pos(AgentRig& r) { return r.agent().body->transform().position(); }
};

}  // namespace

TEST_F(AgentScene, KeepsToItsLaneAndTheSpeedLimitAndRestsOnTheGround) {
  AgentRig& rig = car("Car");
  float top = 0;
  for (int i = 0; i < 150; ++i) {  // 3 s: still on the first road
    engine.step(0.02);
    top = std::max(top, rig.agent().speed());
    EXPECT_NEAR(pos(rig).x, 1.75f, 0.05f);  // half a lane right of the centre line
  }
  EXPECT_NEAR(top, 7.5f, 0.1f);  // 2.5 m/s² for 3 s, under the 12 m/s limit
  EXPECT_NEAR(pos(rig).y, 0.6f, 0.05f);
  engine.runFor(3);
  EXPECT_NEAR(rig.agent().speed(), 12, 0.3f);
}

TEST_F(AgentScene, FollowsItsRouteAtJunctionsAndChoosesFreelyFromTheSeedWithout) {
  AgentRig& west = car("West");
  west.agent().route = {1, 2};
  west.agent().loopRoute = false;
  west.agent().placeOn({0, false}, 0);
  engine.runFor(20);
  EXPECT_LT(pos(west).x, -20);
  EXPECT_NEAR(pos(west).z, 100 + 1.75f, 0.3f);  // right-hand lane of the westbound road (north side)
  EXPECT_EQ(west.agent().leg(), (Leg{1, false}));

  // Without a route the way at the junction comes from the run's random source: a seed gives one way, the
  // seeds between them give both.
  std::set<int> ways;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    Engine e;
    PhysicsWorld w(e);
    e.seed(seed);
    Object& ground = e.createObject("Ground");
    ground.addComponent<BoxCollider>(Vec3(600, 1, 600)).setCenter({0, -0.5f, 0});
    auto& n = e.createObject("Roads").addComponent<RoadNetwork>();
    n.nodes = net->nodes;
    n.roads = net->roads;
    Object& c = e.createObject("Car");
    c.addComponent<BoxCollider>(Vec3(2, 1.5f, 4)).setCenter({0, 1.05f, 0});
    auto& rig = e.createObject("AI", &c).addComponent<AgentRig>();
    rig.agent().body = &c;
    rig.agent().network = &n;
    rig.agent().placeOn({0, false}, 0);
    e.runFor(25);
    ways.insert(c.transform().position().x < 0 ? 1 : 2);
  }
  EXPECT_EQ(ways.size(), 2u);
}

TEST_F(AgentScene, HaltsWhileItsObjectIsInactiveAndObeysTheTrafficClock) {
  AgentRig& rig = car("Car");
  engine.runFor(2);
  const float z0 = pos(rig).z;
  EXPECT_GT(z0, 3);
  rig.gameObject().setActive(false);
  engine.runFor(2);
  EXPECT_FLOAT_EQ(pos(rig).z, z0);
  rig.gameObject().setActive(true);
  engine.runFor(1);
  EXPECT_NEAR(pos(rig).z - z0, 1.25f, 0.1f);  // from rest again: 2.5 m/s² for 1 s

  clock::GlobalClock& traffic = clock::Timekeeper::of(engine).clock("Traffic");
  for (float scale : {0.0f, -1.0f}) {
    traffic.localTimeScale = scale;
    const float z = pos(rig).z;
    engine.runFor(1);
    EXPECT_FLOAT_EQ(pos(rig).z, z) << scale;
  }
  traffic.localTimeScale = 0.5f;
  const float speed = rig.agent().speed();
  const float z = pos(rig).z;
  engine.runFor(1);
  EXPECT_NEAR(pos(rig).z - z, 0.5f * (speed + 0.625f), 0.1f);  // half a second of driving
}

// Turning right, or round at a dead end, the car heads onto a lane that begins short of where its leg ends: it
// must take the new leg then, not circle for ever at the corner.
TEST_F(AgentScene, TurnsRightAndRoundAtADeadEndWithoutCircling) {
  AgentRig& rig = car("East");
  rig.agent().route = {1, 3};
  rig.agent().loopRoute = false;
  float east = 0;
  for (int i = 0; i < 1500; ++i) {  // 30 s
    engine.step(0.02);
    east = std::max(east, pos(rig).x);
    if (i == 900) {
      EXPECT_EQ(rig.agent().leg(), (Leg{2, false})) << "on the east road after 18 s";
    }
  }
  EXPECT_GT(east, 90) << "to the dead end";
  EXPECT_EQ(rig.agent().leg(), (Leg{2, true})) << "and round";
  EXPECT_LT(pos(rig).x, east - 20) << "and back";
  EXPECT_NEAR(pos(rig).z, 100 + 1.75f, 0.5f) << "in the westbound lane";
}

// A keep-out area (where the player's vehicle appears) on the road ahead: the car stands short of it, then turns
// back on the two-way road; one on the west road at the junction sends every car east, whatever the seed or route.
TEST_F(AgentScene, NeverDrivesIntoAKeepOutArea) {
  net->keepOut.push_back({{0, 60}, {4, 4}, 0});
  AgentRig& ahead = car("Ahead");
  float closest = 0;
  for (int i = 0; i < 700; ++i) {
    engine.step(0.02);
    closest = std::max(closest, pos(ahead).z);
  }
  EXPECT_GT(closest, 45) << "it drives up to the area";
  EXPECT_LT(closest, 60 - 4 - 2) << "and stands short of it, half a car off at least";
  EXPECT_EQ(ahead.agent().leg(), (Leg{0, true})) << "then turns back";
  EXPECT_LT(pos(ahead).z, closest - 5);

  net->keepOut = {{{-50, 100}, {10, 4}, 0}};
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Engine e;
    PhysicsWorld w(e);
    e.seed(seed);
    Object& ground = e.createObject("Ground");
    ground.addComponent<BoxCollider>(Vec3(600, 1, 600)).setCenter({0, -0.5f, 0});
    auto& n = e.createObject("Roads").addComponent<RoadNetwork>();
    n.nodes = net->nodes;
    n.roads = net->roads;
    n.keepOut = net->keepOut;
    Object& c = e.createObject("Car");
    c.addComponent<BoxCollider>(Vec3(2, 1.5f, 4)).setCenter({0, 1.05f, 0});
    auto& rig = e.createObject("AI", &c).addComponent<AgentRig>();
    rig.agent().body = &c;
    rig.agent().network = &n;
    if (seed % 2 == 0) rig.agent().route = {1, 2};  // a route through the area is not kept to
    rig.agent().placeOn({0, false}, 0);
    float west = 0, east = 0;
    for (int i = 0; i < 1250; ++i) {  // 25 s: to the junction, east to the end and back
      e.step(0.02);
      west = std::min(west, c.transform().position().x);
      east = std::max(east, c.transform().position().x);
    }
    EXPECT_GT(west, -3) << "seed " << seed;
    EXPECT_GT(east, 50) << "seed " << seed;
  }
}

// Far from every keep-out area the lane is not sampled at all; the answer is still the one sampling every half
// metre gives, on lanes that pass by, run into, start inside and leave the areas, for any margin and reach.
TEST(RoadNetworkKeepOut, DistanceIsTheSampledOneWhereverTheAreasLie) {
  Engine engine;
  auto& net = engine.createObject("Roads").addComponent<RoadNetwork>();
  std::mt19937_64 rng(12);
  std::uniform_real_distribution<float> u(-300, 300), half(0.5f, 6), yaw(0, 360);
  for (int i = 0; i < 24; ++i) net.addNode({u(rng), 0, u(rng)});
  for (int i = 0; i + 1 < 24; ++i) net.addRoad({i, i + 1, 1 + i % 2, 3.5f, 11, i % 5 == 0});
  for (int i = 0; i < 12; ++i) {
    // Some on the roads' own nodes, so the lanes run into them; the rest anywhere.
    const Vec3 at = i % 2 ? net.nodes[static_cast<size_t>(i)] : Vec3(u(rng), 0, u(rng));
    net.keepOut.push_back({{at.x, at.z}, {half(rng), half(rng)}, yaw(rng)});
  }
  auto sampled = [&](const Leg& l, int lane, float s, float margin, float reach) {
    const float len = net.length(l);
    s = std::clamp(s, 0.0f, len);
    const float end = std::min(len, s + reach);
    auto clearance = [&](float at) {
      const Vec3 p = net.lanePoint(l, lane, at);
      float c = std::numeric_limits<float>::infinity();
      for (const KeepOut& k : net.keepOut) c = std::min(c, k.outside({p.x, p.z}));
      return c;
    };
    if (const float here = clearance(s); here <= margin)
      return clearance(std::min(len, s + 0.5f)) < here ? 0.0f : -1.0f;
    for (float at = s + 0.5f;; at += 0.5f) {
      const float a = std::min(at, end);
      if (clearance(a) <= margin) return a - s;
      if (a >= end) return -1.0f;
    }
  };
  std::uniform_real_distribution<float> margin(-1, 4), reach(0.2f, 60), unit(0, 1);
  int found = 0;
  for (int road = 0; road < static_cast<int>(net.roads.size()); ++road)
    for (bool reverse : {false, true})
      for (int lane = 0; lane < net.roads[static_cast<size_t>(road)].lanes; ++lane)
        for (int i = 0; i < 60; ++i) {
          const Leg l{road, reverse};
          const float s = unit(rng) * net.length(l), m = margin(rng), r = reach(rng);
          const float want = sampled(l, lane, s, m, r);
          found += want >= 0;
          ASSERT_EQ(net.distanceToKeepOut(l, lane, s, m, r), want) << "road " << road << " s " << s;
        }
  EXPECT_GT(found, 20);  // the lanes did meet the areas
}
