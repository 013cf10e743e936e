#include "game/vehicle/TakeRotationFrom.h"

#include "engine/Object.h"

namespace wh {

TakeRotationFrom::TakeRotationFrom() {
  bindMethod("UpdateRotation", [this] { UpdateRotation(); });
}

void TakeRotationFrom::UpdateRotation() {
  // A pointer turning right (yaw up) turns the arrow clockwise on screen (roll down).
  const float yaw = RotationSnatcher->transform().localEulerAngles().y;
  _targetRotation = {0, 0, -yaw};
  transform().setEulerAngles(_targetRotation);
}

}  // namespace wh
