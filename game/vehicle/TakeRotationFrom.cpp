#include "game/vehicle/TakeRotationFrom.h"

#include <cmath>

#include "engine/Object.h"

namespace wh {

TakeRotationFrom::TakeRotationFrom() {
  bindMethod("UpdateRotation", [this] { UpdateRotation(); });
}

void TakeRotationFrom::UpdateRotation() {
  // A pointer turning right (yaw up) turns the arrow clockwise on screen (roll down).
  float yaw = RotationSnatcher->transform().localEulerAngles().y;
  if (const Object* vehicle = headingFrom.get()) {
    // A chase view looks along the vehicle, so the goal's heading counts from the vehicle's own.
    yaw = std::fmod(yaw - vehicle->transform().yaw() + 720.0f, 360.0f);
  }
  _targetRotation = {0, 0, -yaw};
  transform().setEulerAngles(_targetRotation);
}

}  // namespace wh
