/*
 * Reads the required `destination` object: first the kind, then the values shared by all kinds,
 * then the counters, which only a bay has. The order matters, because later defaults and checks
 * use the position, yaw and zone size read before them.
 */
#include "content/levels/destination/DestinationReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace wh {

DestinationSpec readDestination(const LevelReader& r, const nlohmann::json& doc) {
  const auto& dst = r.need(doc, "destination", "");
  DestinationSpec D;
  // Without `kind` the spec's own default stays; an unknown text fails instead of falling back to
  // it.
  if (dst.contains("kind")) {
    if (!dst["kind"].is_string()) r.fail("destination.kind", "expected a text");
    const std::string k = dst["kind"].get<std::string>();
    if (k == "bay")
      D.kind = DestinationKind::bay;
    else if (k == "hold")
      D.kind = DestinationKind::hold;
    else if (k == "stop")
      D.kind = DestinationKind::stop;
    else if (k == "parking")
      D.kind = DestinationKind::parking;
    else
      r.fail("destination.kind", "must be bay, hold, stop or parking, got '" + k + "'");
  }
  D.position = r.vec3(r.need(dst, "position", "destination"), "destination.position");
  D.yaw = r.numberOr(dst, "yaw", "destination", 0, -360, 360);
  D.reverseParking = r.boolOr(dst, "reverseParking", "destination", false);
  // Must come before the counters, which are checked against this size.
  if (dst.contains("zoneSize")) D.zoneSize = r.vec3(dst["zoneSize"], "destination.zoneSize", true);
  if (dst.contains("counterSize")) D.counterSize = r.vec3(dst["counterSize"], "destination.counterSize", true);
  D.fillValue = r.numberOr(dst, "fillValue", "destination", 1, 0, 10);
  D.minimumDistance = r.numberOr(dst, "minimumDistance", "destination", 1, 0, 100);
  D.timeToStay = r.numberOr(dst, "timeToStay", "destination", 3, 0.5f, 60);
  // The default lies 1.2 above the destination: (10, 0, 5) gives (10, 1.2, 5).
  if (dst.contains("finalPosition"))
    D.finalPosition = r.vec3(dst["finalPosition"], "destination.finalPosition");
  else
    D.finalPosition = D.position + Vec3(0, 1.2f, 0);
  // Falls back to the destination's yaw, so that has to be read first.
  D.finalYaw = r.numberOr(dst, "finalYaw", "destination", D.yaw, -360, 360);
  D.cutsceneSeconds = r.numberOr(dst, "cutsceneSeconds", "destination", 6, 1, 60);
  // Read as a whole number, unlike the other durations here, with 8 when the key is absent.
  D.hideInterfaceSeconds = dst.contains("hideInterfaceSeconds")
                               ? r.integer(dst["hideInterfaceSeconds"], "destination.hideInterfaceSeconds", 1, 60)
                               : 8;
  if (D.kind != DestinationKind::bay) return D;  // only a bay has counter volumes
  // The bay clears with exactly five contacts: five counter volumes.
  const auto& counters = *r.list(dst, "counters", "destination", 5, 5);
  for (size_t i = 0; i < counters.size(); ++i) {
    const std::string p = LevelReader::at("destination.counters", i);
    const Vec3 c = r.vec3(counters[i], p);
    // Counters are offsets from the zone's middle, so half the size is the limit on either side.
    // In a zone 4 wide, x = 2 on the edge still passes and x = -2.1 fails. The height is not
    // checked.
    if (std::fabs(c.x) > D.zoneSize.x / 2 || std::fabs(c.z) > D.zoneSize.z / 2)
      r.fail(p, "lies outside the destination zone");
    D.counters.push_back(c);
  }
  return D;
}

}  // namespace wh
