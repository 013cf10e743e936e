/*
 * Turns each water volume that has a box collider into a ground rectangle, rebuilt on every call,
 * and lets steerAround bend the aim past the first one in the way.
 */
#include "app/lib/autopilot/KeepOffWater.h"

#include <algorithm>

#include "app/lib/autopilot/Avoidance.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "game/play/waterCollision.h"

namespace wh::autopilot {

namespace {
constexpr float kClearance = 2.0f;  // half a vehicle and a little bank: a causeway leaves no more
}

void KeepOffWater::adjust(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3& aim, float& targetSpeed) {
  const auto& found = water_.objectsWith<waterCollision>(
      pilot.engine(), [](Object& o) { return o.getComponent<BoxCollider>() != nullptr; });
  const Vec2 from(v.reference.x, v.reference.z);
  std::vector<GroundBox>& boxes = boxes_;
  boxes.clear();
  for (const ObjectRef& ref : found) {
    Object* o = ref.get();
    if (!o) continue;
    const auto* box = o->getComponent<BoxCollider>();
    const Transform& t = o->transform();
    const Vec3 scale = t.lossyScale();
    // GroundBox takes half sizes: a collider 10 m wide at scale 1 gives 5, then 7 once grown.
    GroundBox g{{t.position().x, t.position().z}, {box->size().x * scale.x / 2, box->size().z * scale.z / 2}, t.yaw()};
    g = g.inflated(kClearance);
    // steerAround skips a box that already contains the start, so this cap is all such a box does.
    if (g.contains(from)) targetSpeed = std::min(targetSpeed, 5.0f);  // on the bank: go carefully
    boxes.push_back(g);
  }
  if (boxes.empty()) return;
  const Vec2 to = steerAround(from, {aim.x, aim.z}, boxes);
  aim = {to.x, aim.y, to.y};
}

}  // namespace wh::autopilot
