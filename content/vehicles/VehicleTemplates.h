#pragma once
// The showroom's six vehicles as templates, in showroom order.
#include <string>
#include <vector>

#include "content/models/VehicleModel.h"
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

/// A wheel's centre (vehicle space) and radius.
struct WheelPlace {
  Vec3 centre;
  float radius;
};
/// The looks of vehicle `index` and where its wheels are, for scenes that show a vehicle without its physics.
struct VehicleLooks {
  const models::VehicleModel* model = nullptr;
  std::vector<WheelPlace> wheels;
};
VehicleLooks vehicleLooks(size_t index);

}  // namespace wh
