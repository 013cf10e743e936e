#include "game/vehicle/lookAtDest.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/vehicle/TakeRotationFrom.h"

namespace wh {

void lookAtDest::LateUpdate() {
  const Object* target = Target.get();
  if (!target) return;
  Transform& t = transform();
  const Vec3 to = target->transform().position();
  if (smooth) {
    Vec3 dir = to - t.position();
    dir.y = 0;
    // Straight above or below there is no heading to turn to: keep the current one.
    if (glm::dot(dir, dir) > 1e-12f) {
      const float f = std::clamp(static_cast<float>(engine().time().deltaTime) * damping, 0.0f, 1.0f);
      t.setRotation(glm::slerp(t.rotation(), lookRotation(dir), f));
    }
  } else {
    t.lookAt(to);
  }
  if (TakeRotationFrom* arrow = ArrowFrom.get()) arrow->UpdateRotation();
}

}  // namespace wh
