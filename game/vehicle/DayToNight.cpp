#include "game/vehicle/DayToNight.h"

#include "engine/Object.h"

namespace wh {

void DayToNight::Update() {
  Transform& t = abc->transform();
  const Quat q = t.rotation();
  // The transform keeps rotations unit length, so the written quaternion is normalised.
  t.setRotation(Quat(q.w, speed, q.y, q.z));
}

}  // namespace wh
