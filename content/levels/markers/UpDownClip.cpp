#include "content/levels/markers/UpDownClip.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Render.h"

namespace wh {

void UpDownClip::Start() { restY_ = transform().localPosition().y; }

void UpDownClip::Update() {
  const Animation* anim = gameObject().getComponent<Animation>();
  if (!anim || anim->current() != "UpDownAnim") return;
  phase_ += engine().time().deltaTime * anim->speed("UpDownAnim") / period;
  Vec3 p = transform().localPosition();
  p.y = restY_ + amplitude * static_cast<float>(std::sin(phase_ * 2 * M_PI));
  transform().setLocalPosition(p);
}

}  // namespace wh
