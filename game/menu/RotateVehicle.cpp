#include "game/menu/RotateVehicle.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh {

void RotateVehicle::Update() {
  // A step per frame, not per second: the showroom turns at the same pace per frame whatever the frame time.
  const float degrees = kDegreesPerStep * static_cast<float>(engine().time().fixedDeltaTime);
  transform().rotate(Vec3(0, degrees, 0), true);
}

}  // namespace wh
