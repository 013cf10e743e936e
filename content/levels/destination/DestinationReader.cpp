#include "content/levels/destination/DestinationReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace wh {

DestinationSpec readDestination(const LevelReader& r, const nlohmann::json& doc) {
  const auto& dst = r.need(doc, "destination", "");
  DestinationSpec D;
  D.position = r.vec3(r.need(dst, "position", "destination"), "destination.position");
  D.yaw = r.numberOr(dst, "yaw", "destination", 0, -360, 360);
  D.reverseParking = r.boolOr(dst, "reverseParking", "destination", false);
  if (dst.contains("zoneSize")) D.zoneSize = r.vec3(dst["zoneSize"], "destination.zoneSize", true);
  if (dst.contains("counterSize")) D.counterSize = r.vec3(dst["counterSize"], "destination.counterSize", true);
  D.fillValue = r.numberOr(dst, "fillValue", "destination", 1, 0, 10);
  D.minimumDistance = r.numberOr(dst, "minimumDistance", "destination", 1, 0, 100);
  const auto& counters = r.need(dst, "counters", "destination");
  // The bay clears with exactly five contacts: five counter volumes.
  if (!counters.is_array() || counters.size() != 5) r.fail("destination.counters", "expected exactly 5 counter volumes");
  for (size_t i = 0; i < counters.size(); ++i) {
    const std::string p = LevelReader::at("destination.counters", i);
    const Vec3 c = r.vec3(counters[i], p);
    if (std::fabs(c.x) > D.zoneSize.x / 2 || std::fabs(c.z) > D.zoneSize.z / 2)
      r.fail(p, "lies outside the destination zone");
    D.counters.push_back(c);
  }
  return D;
}

}  // namespace wh
