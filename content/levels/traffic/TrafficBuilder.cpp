#include "content/levels/traffic/TrafficBuilder.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "content/vehicles/TrafficCar.h"
#include "game/vehicle/Load.h"
#include "game/vehicle/Traffic.h"
#include "packages/ai/AgentRig.h"

namespace wh {

namespace {

// The spawn's footprint around the spawn point: the truck's width, a bus's nose ahead, a trailer's tail behind.
constexpr float kSpawnHalfWidth = 2.0f, kSpawnAhead = 6.5f, kSpawnBehind = 14.0f;

constexpr Color kPaints[] = {{0.80f, 0.15f, 0.12f, 1}, {0.15f, 0.35f, 0.75f, 1}, {0.90f, 0.85f, 0.80f, 1},
                             {0.20f, 0.20f, 0.22f, 1}, {0.95f, 0.70f, 0.10f, 1}, {0.25f, 0.55f, 0.30f, 1}};

void place(Engine& e, Object& parent, ai::RoadNetwork& net, const TrafficCarSpec& c, int n, std::mt19937_64& rng) {
  TrafficCarLook look;
  // One draw per car in build order: the same seed and car list repeat the paints, while an
  // inserted car shifts those after it.
  look.paint = kPaints[rng() % std::size(kPaints)];
  Traffic& t = buildTrafficCar(e, &parent, "TrafficCar " + std::to_string(n), look);
  ai::Agent& agent = t.AI->getComponent<ai::AgentRig>()->agent();
  agent.network = &net;
  agent.lane = c.lane;
  agent.route = c.route;
  const ai::Leg leg{c.road, c.reverse};
  // A start beyond the road's end is pulled back to the end, because the reader doesn't know road
  // lengths.
  agent.placeOn(leg, std::min(c.at, net.length(leg)));
}

}  // namespace

void buildTraffic(LevelBuild& b) {
  const TrafficSpec& T = b.level.traffic;
  if (!T.present()) return;
  auto& net = b.e.createObject("TrafficRoads").addComponent<ai::RoadNetwork>();
  for (Vec2 p : T.nodes) net.addNode({p.x, 0, p.y});
  for (const TrafficRoadSpec& r : T.roads) {
    ai::Road road;
    road.from = r.from;
    road.to = r.to;
    road.lanes = r.lanes;
    road.speedLimit = r.speedKmh / 3.6f;
    road.oneWay = r.oneWay;
    net.addRoad(road);
  }
  // The player's vehicle appears at the spawn: no car drives into its footprint, the longest (a tractor with its
  // trailer, a bus) with room on each side, so the player never starts with a car in its nose or its side.
  const float yaw = b.level.spawn.yaw;
  const Vec2 forward(std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw)));
  const Vec2 at(b.level.spawn.position.x, b.level.spawn.position.z);
  net.keepOut.push_back(
      {at + forward * (kSpawnAhead - kSpawnBehind) / 2.0f, {kSpawnHalfWidth, (kSpawnAhead + kSpawnBehind) / 2}, yaw});
  Object& parent = b.e.createObject("TrafficCars");
  std::mt19937_64 rng(T.seed);
  int n = 0;
  for (const TrafficCarSpec& c : T.cars) place(b.e, parent, net, c, ++n, rng);
  // Spread cars: evenly by length over every road, in the ways the level asks where a road allows both.
  if (T.spread > 0) {
    float total = 0;
    for (int i = 0; i < static_cast<int>(net.roads.size()); ++i) total += net.length({i, false});
    const float gap = total / static_cast<float>(T.spread);
    float next = gap / 2, passed = 0;
    for (int i = 0; i < static_cast<int>(net.roads.size()) && n < static_cast<int>(T.cars.size()) + T.spread; ++i) {
      const float len = net.length({i, false});
      while (next < passed + len && n < static_cast<int>(T.cars.size()) + T.spread) {
        TrafficCarSpec c;
        c.road = i;
        const bool twoWay = !net.roads[static_cast<size_t>(i)].oneWay;
        using Ways = TrafficSpec::Ways;
        c.reverse = twoWay && (T.spreadWays == Ways::reverse || (T.spreadWays == Ways::both && n % 2 == 1));
        c.at = c.reverse ? passed + len - next : next - passed;
        place(b.e, parent, net, c, ++n, rng);
        next += gap;
      }
      passed += len;
    }
  }
  auto& load = b.e.createObject("Load").addComponent<Load>();
  load.AICarPerent = &parent;
  load.distance = T.distance;
}

}  // namespace wh
