/*
 * Handles the UI event bound in the constructor by passing the lever's rounded value on to the car
 * controller.
 */
#include "packages/vehicle/GearButton.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "packages/vehicle/CarController.h"

namespace wh::vehicle {

GearButton::GearButton() {
  bindMethod("changeGear", [this] { changeGear(); });
}

int GearButton::positionFor(float value) {
  if (!(value > 0)) return 0;  // also NaN
  // A value of 0.3 gives ceil(0.6) = 1 and 0.6 gives ceil(1.2) = 2; values above 1 stay at 2.
  return std::clamp(static_cast<int>(std::ceil(2.0f * value)), 0, 2);
}

void GearButton::changeGear() {
  const Scrollbar* lever = scrollbar.get();
  if (!lever) lever = gameObject().getComponent<Scrollbar>();
  if (!lever) return;
  // Stored before the car lookup, so gearPosition() changes even when no controller is found.
  position_ = positionFor(lever->value());
  CarController* target = car.get();
  if (!target)
    if (const Object* player = engine().findWithTag("Player")) target = player->getComponentInParent<CarController>();
  if (target) target->setGearPosition(position_);
}

}  // namespace wh::vehicle
