#include <gtest/gtest.h>

#include <cmath>

#include "game/vehicle/Traffic.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// A two-way traffic road straight through the spawn, a car on it either way.
const char* kRoadThroughTheSpawn = R"({
  "name": "Through Road", "level": 1,
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -90], "to": [0, 90]}],
  "checkpoints": {"points": [{"position": [0, 2, 20]}]},
  "destination": {"position": [0, 0, 60], "zoneSize": [4.6, 3, 12],
                  "counters": [[0, 1, 0], [-0.7, 1, -2.2], [0.7, 1, -2.2], [-0.7, 1, 2.2], [0.7, 1, 2.2]]},
  "traffic": {"distance": 1000, "nodes": [[0, -80], [0, 80]], "roads": [{"from": 0, "to": 1, "speed": 30}],
              "cars": [{"road": 0, "at": 20}, {"road": 0, "at": 20, "reverse": true}]}
})";

class TrafficBuilderTest : public test::LevelFixture {};

// Where the player's vehicle appears is kept clear of traffic, whether the vehicle is there or not: no car drives
// into the footprint of the longest vehicle (a tractor and trailer's tail behind, a bus's nose ahead).
TEST_F(TrafficBuilderTest, NoCarDrivesIntoTheSpawnArea) {
  GameControllerScript& gc = loadLevel(1, kRoadThroughTheSpawn);
  // Out of the way, so no look-out stops the cars for it: only the kept-clear spawn can.
  gc.playerRef->transform().setPosition({300, 1.2f, 300});
  const auto cars = engine.findObjectsOfType<Traffic>();
  ASSERT_EQ(cars.size(), 2u);
  std::vector<Vec3> starts;
  for (Traffic* t : cars) starts.push_back(t->transform().position());
  std::vector<float> travelled(cars.size(), 0);
  for (int i = 0; i < 2000; ++i) {  // 40 s: each car reaches the area, turns, and comes back to it
    engine.step(0.02);
    for (size_t k = 0; k < cars.size(); ++k) {
      const Vec3 p = cars[k]->transform().position();
      ASSERT_FALSE(std::fabs(p.x) < 2 && p.z > -14 && p.z < 6.5f)
          << cars[k]->gameObject().name() << " at " << p.x << ", " << p.z << " after " << i * 0.02 << " s";
      travelled[k] = std::max(travelled[k], glm::length(p - starts[k]));
    }
  }
  for (float d : travelled) EXPECT_GT(d, 20) << "the cars still drive the rest of the road";
}

}  // namespace
