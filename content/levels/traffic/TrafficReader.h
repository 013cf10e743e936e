#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// One road of the traffic network.
struct TrafficRoadSpec {
  int from = 0, to = 0;
  int lanes = 1;
  float speedKmh = 40;
  bool oneWay = false;
};

/// One traffic car: where it starts and, optionally, the nodes it drives through.
struct TrafficCarSpec {
  int road = 0;
  bool reverse = false;
  float at = 0;  ///< metres along the road from its start node (its end node when `reverse`)
  int lane = 0;
  std::vector<int> route;
};

/// The level's traffic: the road network, the cars under one parent and `Load`'s activation radius.
struct TrafficSpec {
  float distance = 150;
  std::vector<Vec2> nodes;
  std::vector<TrafficRoadSpec> roads;
  std::vector<TrafficCarSpec> cars;
  /// Extra cars spread evenly over the network.
  int spread = 0;
  /// Which way the spread cars drive on two-way roads: both (alternating), forward or reverse.
  enum class Ways { both, forward, reverse } spreadWays = Ways::both;
  uint64_t seed = 1;  ///< paint colours
  bool present() const { return !roads.empty(); }
};

/// Reads `traffic` (optional).
TrafficSpec readTraffic(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
