/*
 * Moves its object a fixed step on each Update call, so its speed follows the frame rate.
 */
#include "game/mission/loinWalking.h"

#include "engine/Object.h"

namespace wh {

void loinWalking::Update() {
  Transform& t = transform();
  const Vec3 p = t.localPosition();
  t.setLocalPosition({p.x + 2, p.y, 0});
}

}  // namespace wh
