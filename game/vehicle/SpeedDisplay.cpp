/*
 * Rounds the vehicle's speed and touches the text only when the number differs from shown_, whose
 * initial -1 gets even a first 0 written.
 */
#include "game/vehicle/SpeedDisplay.h"

#include <cmath>

#include "game/play/GameControllerScript.h"
#include "packages/vehicle/CarController.h"

namespace wh {

void SpeedDisplay::Update() {
  if (!value) return;
  const vehicle::CarController* car = controller ? controller->carController.get() : nullptr;
  const int kmh = car ? static_cast<int>(std::lround(car->speedKmh())) : 0;
  if (kmh == shown_) return;
  shown_ = kmh;
  value->text = std::to_string(kmh);
}

}  // namespace wh
