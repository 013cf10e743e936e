/*
 * Turns a level's fleet word into a FleetKind and fits the showroom to it: fleetTemplates asks
 * fleetAllows about catalogue entries and puts the first suitable vehicle in place of unsuitable
 * ones. Showroom and catalogue are paired by index, so both must keep the same order.
 */
#include "content/levels/fleet/Fleet.h"

#include <string>
#include <nlohmann/json.hpp>

namespace wh {

FleetKind readFleet(const LevelReader& r, const nlohmann::json& doc) {
  if (!doc.contains("fleet")) return FleetKind::any;
  const auto& v = doc["fleet"];
  if (!v.is_string()) r.fail("fleet", "expected a text");
  const std::string s = v.get<std::string>();
  if (s == "any") return FleetKind::any;
  if (s == "trailer") return FleetKind::trailer;
  if (s == "bus") return FleetKind::bus;
  r.fail("fleet", "must be any, trailer or bus, got '" + s + "'");
}

bool fleetAllows(FleetKind kind, const VehicleInfo& info) {
  switch (kind) {
    case FleetKind::trailer: return info.hasTrailer;
    case FleetKind::bus: return info.isBus;
    case FleetKind::any: break;
  }
  return true;
}

std::vector<Template> fleetTemplates(FleetKind kind, const std::vector<Template>& showroom,
                                     const std::vector<VehicleInfo>& catalogue) {
  // With lists of different lengths an index no longer pairs a template with its info, so the
  // showroom is returned unfiltered.
  if (kind == FleetKind::any || showroom.size() != catalogue.size()) return showroom;
  size_t first = catalogue.size();
  for (size_t i = 0; i < catalogue.size() && first == catalogue.size(); ++i)
    if (fleetAllows(kind, catalogue[i])) first = i;
  if (first == catalogue.size()) return showroom;  // no vehicle of that kind: the showroom's own choice stands
  std::vector<Template> out;
  // With trailers at 1 and 3 of four vehicles, first is 1 and the result holds showroom entries 1,
  // 1, 1, 3.
  for (size_t i = 0; i < showroom.size(); ++i) out.push_back(showroom[fleetAllows(kind, catalogue[i]) ? i : first]);
  return out;
}

const char* fleetNoticeKey(FleetKind kind) {
  switch (kind) {
    case FleetKind::trailer: return "fleet.trailer";
    case FleetKind::bus: return "fleet.bus";
    case FleetKind::any: break;
  }
  return "";
}

}  // namespace wh
