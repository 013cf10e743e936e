#include "content/levels/markers/UpDownClip.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Render.h"

namespace wh {

void UpDownClip::Start() { restY_ = transform().localPosition().y; }

namespace {
const std::string kClip = "UpDownAnim";
}  // namespace

void UpDownClip::Update() {
  // Components go only with their object, so the Animation found once is the first one for good.
  if (!anim_) anim_ = gameObject().getComponent<Animation>();
  const Animation* anim = anim_;
  if (!anim) return;
  if (!seen_ || anim->changes() != seenChanges_) {
    playing_ = anim->current() == kClip;
    speed_ = anim->speed(kClip);
    seenChanges_ = anim->changes();
    seen_ = true;
  }
  if (!playing_) return;
  phase_ += engine().time().deltaTime * speed_ / period;
  Vec3 p = transform().localPosition();
  p.y = restY_ + amplitude * static_cast<float>(std::sin(phase_ * 2 * M_PI));
  transform().setLocalPosition(p);
}

}  // namespace wh
