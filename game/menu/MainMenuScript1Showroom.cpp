// The second menu's showroom: five vehicle models on a stand, switched on and off, with bars for the statistics.
#include "engine/Engine.h"
#include "game/menu/MainMenuScript1.h"

namespace wh {

void MainMenuScript1::stepVehicle(int option) {
  const int old = vehicleCounter;
  const int last = kVehicleCount - 1;
  const int next = option == 2 ? (old <= 0 ? last : old - 1) : (old >= last ? 0 : old + 1);
  vehicles.at(static_cast<size_t>(old))->setActive(false);
  vehicles.at(static_cast<size_t>(next))->setActive(true);
  vehicleCounter = next;
  updateVehicleName(next);
  updateVehicleStats(next);
  updateCashOptions(next);
}

void MainMenuScript1::showStatBars(int v) {
  const size_t i = static_cast<size_t>(v);
  SpeedHandling->setFillAmount(static_cast<float>(topSpeed.at(i) / 100.0));
  AccelerationHandling->setFillAmount(static_cast<float>(acceleration.at(i) / 100.0));
  TiltHandling->setFillAmount(static_cast<float>(handling.at(i) / 100.0));
}

void MainMenuScript1::showroomView(bool on) { show(vehicleRotationCamera, on); }

Object& MainMenuScript1::viewCamera() { return *camera; }

}  // namespace wh
