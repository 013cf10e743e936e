/*
 * Reads the optional `traffic` object into a `TrafficSpec`, reporting bad values with their path
 * in the level file. Order matters: nodes come first, then roads, then cars, because each later
 * list refers to earlier ones by index and is checked against what has been read so far.
 */
#include "content/levels/traffic/TrafficReader.h"

#include <nlohmann/json.hpp>

namespace wh {

namespace {

// Reads a position in a list of `count` entries: with 4 nodes, 0 to 3 pass. The cast back to float
// catches fractions, as 2.5 becomes 2 and differs.
int index(const LevelReader& r, const nlohmann::json& v, const std::string& path, size_t count) {
  const float f = r.number(v, path, 0, static_cast<float>(count) - 1);
  if (f != static_cast<float>(static_cast<int>(f))) r.fail(path, "expected a whole number");
  return static_cast<int>(f);
}

}  // namespace

TrafficSpec readTraffic(const LevelReader& r, const nlohmann::json& doc) {
  TrafficSpec t;
  // Without the key the spec has no roads, so `present()` is false and no traffic is built.
  if (!doc.contains("traffic")) return t;
  const auto& tr = doc["traffic"];
  if (!tr.is_object()) r.fail("traffic", "expected an object");
  t.distance = r.numberOr(tr, "distance", "traffic", 150, 10, 5000);
  // The number passes through a float, which holds whole numbers up to the 1e6 limit exactly.
  t.seed = static_cast<uint64_t>(r.numberOr(tr, "seed", "traffic", 1, 0, 1e6f));
  const auto& nodes = r.need(tr, "nodes", "traffic");
  if (!nodes.is_array() || nodes.size() < 2) r.fail("traffic.nodes", "expected a list of at least 2 points [x, z]");
  for (size_t i = 0; i < nodes.size(); ++i) t.nodes.push_back(r.vec2(nodes[i], LevelReader::at("traffic.nodes", i)));
  const auto& roads = r.need(tr, "roads", "traffic");
  if (!roads.is_array() || roads.empty()) r.fail("traffic.roads", "expected a non-empty list");
  for (size_t i = 0; i < roads.size(); ++i) {
    const std::string p = LevelReader::at("traffic.roads", i);
    TrafficRoadSpec s;
    s.from = index(r, r.need(roads[i], "from", p), p + ".from", t.nodes.size());
    s.to = index(r, r.need(roads[i], "to", p), p + ".to", t.nodes.size());
    if (s.from == s.to) r.fail(p, "a road must join two different nodes");
    s.lanes = static_cast<int>(r.numberOr(roads[i], "lanes", p, 1, 1, 4));
    s.speedKmh = r.numberOr(roads[i], "speed", p, 40, 5, 130);
    s.oneWay = r.boolOr(roads[i], "oneWay", p, false);
    t.roads.push_back(s);
  }
  if (tr.contains("cars")) {
    const auto& cars = tr["cars"];
    if (!cars.is_array()) r.fail("traffic.cars", "expected a list");
    for (size_t i = 0; i < cars.size(); ++i) {
      const std::string p = LevelReader::at("traffic.cars", i);
      TrafficCarSpec c;
      c.road = index(r, r.need(cars[i], "road", p), p + ".road", t.roads.size());
      c.reverse = r.boolOr(cars[i], "reverse", p, false);
      if (c.reverse && t.roads[static_cast<size_t>(c.road)].oneWay) r.fail(p + ".reverse", "the road is one way");
      // Not checked against the road's length here; `buildTraffic` caps it at the road's end.
      c.at = r.numberOr(cars[i], "at", p, 0, 0, 1e5f);
      c.lane = static_cast<int>(r.numberOr(cars[i], "lane", p, 0, 0, 3));
      // Lanes count from 0, so a road with 2 lanes takes 0 or 1.
      if (c.lane >= t.roads[static_cast<size_t>(c.road)].lanes) r.fail(p + ".lane", "the road has fewer lanes");
      if (cars[i].contains("route")) {
        const auto& route = cars[i]["route"];
        if (!route.is_array()) r.fail(p + ".route", "expected a list of node numbers");
        // Each entry must name a known node; whether roads join them is not checked here.
        for (size_t k = 0; k < route.size(); ++k)
          c.route.push_back(index(r, route[k], LevelReader::at(p + ".route", k), t.nodes.size()));
      }
      t.cars.push_back(c);
    }
  }
  t.spread = static_cast<int>(r.numberOr(tr, "spread", "traffic", 0, 0, 500));
  if (tr.contains("spreadWays")) {
    // A value that is not a string matches none of the three names, so it fails below like a
    // misspelt one.
    const std::string w = tr["spreadWays"].is_string() ? tr["spreadWays"].get<std::string>() : "";
    if (w == "both")
      t.spreadWays = TrafficSpec::Ways::both;
    else if (w == "forward")
      t.spreadWays = TrafficSpec::Ways::forward;
    else if (w == "reverse")
      t.spreadWays = TrafficSpec::Ways::reverse;
    else
      r.fail("traffic.spreadWays", "must be both, forward or reverse");
  }
  return t;
}

}  // namespace wh
