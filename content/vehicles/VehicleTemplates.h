#pragma once
// The showroom's six vehicles as templates, in showroom order.
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace wh {

/// What the showroom and the level need to know of a vehicle besides its template.
struct VehicleInfo {
  std::string name;
  int price = 0;
  bool hasTrailer = false;
  bool isBus = false;
  float length = 0;  ///< metres, tractor only (the part tagged "Player")
};

/// The six vehicles (trucks, one with a trailer, and a bus).
const std::vector<VehicleInfo>& vehicleCatalogue();
/// Templates for them, in the same order.
std::vector<Template> vehicleTemplates();

}  // namespace wh
