/*
 * Turns the optional `gauges` object into a GaugesSpec; without one, or without its keys, the
 * distance stays unset and the clearance gauges stay off.
 */
#include "content/levels/objective/ObjectiveReader.h"

#include <nlohmann/json.hpp>

namespace wh {

GaugesSpec readGauges(const LevelReader& r, const nlohmann::json& doc) {
  GaugesSpec s;
  if (!doc.contains("gauges")) return s;
  const auto& g = doc["gauges"];
  if (!g.is_object()) r.fail("gauges", "expected an object");
  if (g.contains("distance")) s.distance = r.number(g["distance"], "gauges.distance", 0.0001f, 1);
  s.clearance = r.boolOr(g, "clearance", "gauges", false);
  return s;
}

}  // namespace wh
