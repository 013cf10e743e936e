#pragma once
// Which vehicles a level is played with: any showroom vehicle, only vehicles with a trailer, or only the bus.
#include <vector>
#include <nlohmann/json_fwd.hpp>

#include "content/levels/LevelReader.h"
#include "content/vehicles/VehicleTemplates.h"

namespace wh {

/// The kind of vehicle a level needs (`fleet` in the level file).
enum class FleetKind { any, trailer, bus };

/// Reads `fleet` ("any" when absent).
FleetKind readFleet(const LevelReader& r, const nlohmann::json& doc);

/// True when showroom vehicle `info` is of the kind.
bool fleetAllows(FleetKind kind, const VehicleInfo& info);

/// The level controller's template array for a fleet: one entry per showroom index, so whichever vehicle the
/// player chose, the level places one of the right kind (the chosen one where it is of that kind, else the first
/// vehicle of that kind).
std::vector<Template> fleetTemplates(FleetKind kind, const std::vector<Template>& showroom,
                                     const std::vector<VehicleInfo>& catalogue);

/// The phrase key that tells the player which kind a level needs (empty for `any`).
const char* fleetNoticeKey(FleetKind kind);

}  // namespace wh
