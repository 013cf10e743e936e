#include "app/lib/autopilot/SteerRoundStones.h"

#include <algorithm>
#include <string>

#include "app/lib/autopilot/Avoidance.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

namespace wh::autopilot {

namespace {
constexpr float kClearance = 2.3f;  // half a truck and a metre
constexpr float kReach = 45;        // metres ahead worth looking at
constexpr float kHeldAbove = 3;     // a stone still held up on the slope is no obstacle yet
}  // namespace

void SteerRoundStones::adjust(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3& aim, float& targetSpeed) {
  static const std::string kTag = "obs";
  const auto& found = obstacles_.objectsTagged(pilot.engine(), kTag, [](Object& o) {
    return o.getComponent<BoxCollider>() || o.getComponent<SphereCollider>();
  });
  const Vec2 from(v.reference.x, v.reference.z), to(aim.x, aim.z);
  const Vec2 dir = glm::length(to - from) > 0.1f ? glm::normalize(to - from) : Vec2(0, 1);
  std::vector<GroundBox>& boxes = boxes_;
  boxes.clear();
  if (obstacles_.looks() != looked_) {
    looked_ = obstacles_.looks();
    seen_.assign(found.size(), Seen{});
    for (size_t i = 0; i < found.size(); ++i)
      if (const Object* o = found[i].get()) {
        seen_[i].box = o->getComponent<BoxCollider>();
        seen_[i].sphere = o->getComponent<SphereCollider>();
      }
  }
  for (size_t i = 0; i < found.size(); ++i) {
    Object* o = found[i].get();
    if (!o) continue;
    Seen& seen = seen_[i];
    const Transform& t = o->transform();
    const Vec2 at(t.position().x, t.position().z);
    const float ahead = glm::dot(at - from, dir);
    if (ahead < -5 || ahead > kReach || t.position().y - v.reference.y > kHeldAbove) continue;
    const Vec3 scale = t.lossyScale();
    Vec2 half;
    // A collider added since the look is found as a lookup every frame would find it.
    if (!seen.box) seen.box = o->getComponent<BoxCollider>();
    if (const BoxCollider* b = seen.box) {
      half = {b->size().x * scale.x / 2, b->size().z * scale.z / 2};
    } else {
      if (!seen.sphere) seen.sphere = o->getComponent<SphereCollider>();
      half = Vec2(seen.sphere->radius() * std::max({scale.x, scale.y, scale.z}));
    }
    boxes.push_back(GroundBox{at, half, t.yaw()}.inflated(kClearance));
  }
  if (boxes.empty()) return;
  // The shorter way round: stones lie at the road's edge, so that is the way that stays on the road.
  // One box is its own cluster: no list to build for it.
  if (boxes.size() > 1) clustered_ = clusterBoxes(boxes, 3.0f);
  const Vec2 via = steerAround(from, to, boxes.size() > 1 ? clustered_ : boxes);
  if (via != to) targetSpeed = std::min(targetSpeed, 6.0f);
  aim = {via.x, aim.y, via.y};
}

}  // namespace wh::autopilot
