#include "game/vehicle/RoatateCamera.h"

#include "engine/Engine.h"

namespace wh {

void RoatateCamera::Update() {
  const Input& in = engine().input();
  const float pitch = upright ? 0.0f : -in.getAxis("Mouse Y") * senstivity;
  const Vec3 turn(pitch, in.getAxis("Mouse X") * senstivity, 0);
  if (turn == Vec3(0)) return;  // no drag: the pose is left exactly as it is
  transform().setEulerAngles(transform().eulerAngles() + turn);
}

}  // namespace wh
