#include "content/props/GateSwing.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Render.h"

namespace wh {

bool GateSwing::wantsOpen() const {
  const Animator* a = gameObject().getComponent<Animator>();
  if (!a) return false;
  for (const std::string& p : closing)
    if (a->GetBool(p)) return false;
  return std::any_of(opening.begin(), opening.end(), [a](const std::string& p) { return a->GetBool(p); });
}

void GateSwing::Update() {
  const float target = wantsOpen() ? openAngle : 0.0f;
  const float step = swingRate * static_cast<float>(engine().time().deltaTime);
  angle_ = angle_ < target ? std::min(angle_ + step, target) : std::max(angle_ - step, target);
  if (Object* l = leaf.get()) l->transform().setLocalEulerAngles({0, angle_, 0});
}

}  // namespace wh
