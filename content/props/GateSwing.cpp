#include "content/props/GateSwing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/Engine.h"
#include "engine/Render.h"

namespace wh {

bool GateSwing::wantsOpen() const {
  // Components go only with their object, so the Animator found once is the first one for good (while the object
  // is being destroyed they drop out one by one: ask it then).
  if (gameObject().destroyed()) animator_ = nullptr;
  if (!animator_) animator_ = gameObject().getComponent<Animator>();
  const Animator* a = animator_;
  if (!a) return false;
  for (const std::string& p : closing)
    if (a->GetBool(p)) return false;
  return std::any_of(opening.begin(), opening.end(), [a](const std::string& p) { return a->GetBool(p); });
}

void GateSwing::Update() {
  const float target = wantsOpen() ? openAngle : 0.0f;
  const float step = swingRate * static_cast<float>(engine().time().deltaTime);
  angle_ = angle_ < target ? std::min(angle_ + step, target) : std::max(angle_ - step, target);
  Object* l = leaf.get();
  if (!l) return;
  // A leaf at rest is written again only if something else turned it: the same pose written anew would still
  // count as a move for everything that watches the leaf's collider.
  Transform& t = l->transform();
  const Quat now = t.localRotation();
  if (writtenLeaf_.get() == l && std::bit_cast<uint32_t>(writtenAngle_) == std::bit_cast<uint32_t>(angle_) &&
      std::memcmp(&now, &written_, sizeof now) == 0)
    return;
  t.setLocalEulerAngles({0, angle_, 0});
  writtenLeaf_ = ObjectRef(l);
  writtenAngle_ = angle_;
  written_ = t.localRotation();
}

}  // namespace wh
