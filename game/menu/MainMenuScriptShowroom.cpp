// The showroom of the main menu: six vehicles in a row, the camera sliding from one to the next.
#include <string>

#include "engine/Engine.h"
#include "game/menu/MainMenuScript.h"
#include "packages/tween/Tween.h"

namespace wh {

void MainMenuScript::showVehicle(int v) {
  updateVehicleName(v);
  updateVehicleStats(v);
  updateCashOptions(v);
}

void MainMenuScript::slideCameraToPoint() {
  if (point < 0 || point >= static_cast<int>(waypoints.size())) {
    debugLog("No camera stop " + std::to_string(point) + " in the showroom");
    return;
  }
  tween::moveX(*cameraa, waypoints[static_cast<size_t>(point)], 1.0);
}

void MainMenuScript::stepVehicle(int option) {
  // The camera's stop moves with the vehicle shown, so the two stay paired; both wrap at the row's ends.
  if (option == 2) {
    if (vehicleCounter == 0) {
      point = kLastVehicle;
      vehicleCounter = kLastVehicle;
    } else {
      --point;
      --vehicleCounter;
    }
  } else if (vehicleCounter == kLastVehicle) {
    point = 0;
    vehicleCounter = 0;
  } else {
    ++point;
    ++vehicleCounter;
  }
  slideCameraToPoint();
  showVehicle(vehicleCounter);
}

void MainMenuScript::ownershipShown(bool owned) { truckPrice->setActive(!owned); }

Object& MainMenuScript::viewCamera() { return gameObject(); }

}  // namespace wh
