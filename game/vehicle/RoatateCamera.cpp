/*
 * Adds each frame's pointer movement, scaled by senstivity, to the current Euler angles, with the
 * vertical axis negated.
 */
#include "game/vehicle/RoatateCamera.h"

#include "engine/Engine.h"

namespace wh {

void RoatateCamera::Update() {
  const Input& in = engine().input();
  const Vec3 turn(-in.getAxis("Mouse Y") * senstivity, in.getAxis("Mouse X") * senstivity, 0);
  transform().setEulerAngles(transform().eulerAngles() + turn);
}

}  // namespace wh
