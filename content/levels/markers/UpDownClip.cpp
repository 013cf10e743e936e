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
  // Kept within one bob: the sine's argument stays small however long the level runs.
  phase_ += engine().time().deltaTime * speed_ / period;
  phase_ -= std::floor(phase_);
  Vec3 p = transform().localPosition();
  p.y = restY_ + amplitude * std::sin(static_cast<float>(phase_) * glm::two_pi<float>());
  transform().setLocalPosition(p);
}

}  // namespace wh
