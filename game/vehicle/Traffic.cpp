#include "game/vehicle/Traffic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/ai/AgentRig.h"

namespace wh {

namespace {
constexpr float kLookAhead = 10.0f;
// The swept look-out: from knee to roof height of a car, thin along the way it looks.
constexpr float kBoxHalfHeight = 0.45f, kBoxHalfDepth = 0.05f;
// Closer than this the player's vehicle is coming at a waiting car, which backs off at this pace (m/s).
constexpr float kGiveWayGap = 2.0f, kGiveWaySpeed = 1.5f;
// The most cars a ring of waiting cars is followed round.
constexpr int kLongestRing = 8;
const std::array<std::string, 4> kStopFor = {"Player", "Trailer", "obs", "Traffic"};

// Whether `o` is `car` or one of its parts. (Cars share their level's traffic parent: the root is no use.)
bool within(const Object& o, const Object& car) {
  for (const Object* p = &o; p; p = p->parent())
    if (p == &car) return true;
  return false;
}

// The traffic car `o` belongs to, if any.
const Traffic* trafficOf(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (const Traffic* t = p->getComponent<Traffic>()) return t;
  return nullptr;
}

bool stopsFor(const Object& o) {
  for (const std::string& tag : kStopFor)
    if (o.compareTag(tag)) return true;
  return false;
}
}  // namespace

void Traffic::Start() {
  // The agent drives this car: its body is the object carrying this component.
  if (auto* rig = AI->getComponent<ai::AgentRig>()) rig->agent().body = &gameObject();
}

void Traffic::Update() {
  lookForObstacles();
  ResetCar();
}

// What one look-out sees within reach that the car stops for, and how far ahead of the look-out; null when
// nothing. A plain ray takes the closest hit, as a driver's eye would; a swept box passes through what it does not
// stop for (the ground on a slope, kerbs, the car's own body) so that none of it hides a vehicle behind.
std::pair<Object*, float> Traffic::seen(const Object& point) const {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  if (!world) return {nullptr, 0};
  const Transform& t = point.transform();
  std::optional<RaycastHit> hit;
  float back = 0;
  if (lookOutWidth > 0) {
    const Object& self = gameObject();
    // Swept from the car's middle: a box that starts inside another vehicle does not see it, so one that has come
    // nose to tail with this car (or closer) is still seen.
    back = std::max(0.0f, glm::dot(t.position() - self.transform().position(), t.forward()));
    hit = world->boxcast(t.position() - t.forward() * back, {lookOutWidth / 2, kBoxHalfHeight, kBoxHalfDepth},
                         t.rotation(), t.forward(), kLookAhead + back, kDefaultRaycastLayers,
                         [&self](const Object& o) { return !within(o, self) && stopsFor(o); });
  } else {
    hit = world->raycast(t.position(), t.forward(), kLookAhead, kDefaultRaycastLayers);
  }
  if (!hit || !stopsFor(*hit->object)) return {nullptr, 0};
  return {hit->object, hit->distance - back};
}

void Traffic::lookForObstacles() {
  if (raycastPoint.empty()) return;
  // Any look-out that sees something stops the car: one clear look-out must not overrule another's sighting.
  std::pair<Object*, float> stop{nullptr, 0};
  for (ObjectRef& point : raycastPoint)
    if ((stop = seen(*point)).first) break;
  // Cars that wait for each other in a ring (two nose to nose, three or four round a junction) would wait for
  // ever: the one of the ring made first drives on, and the others follow as the way clears.
  if (stop.first) {
    bool ring = false;
    uint32_t first = gameObject().slotIndex();
    const Traffic* other = trafficOf(*stop.first);
    for (int links = 0; other && other != this && links < kLongestRing; ++links) {
      first = std::min(first, other->gameObject().slotIndex());
      const Object* next = other->blocker.get();
      if (!next) break;
      if (within(*next, gameObject())) {
        ring = true;
        break;
      }
      other = trafficOf(*next);
    }
    if (ring && first == gameObject().slotIndex()) stop.first = nullptr;
  }
  blocker = stop.first;
  if (stop.first) {
    wheelRotStop();
    AI->setActive(false);
    // The player's vehicle comes at the waiting car (backing a trailer, turning a long tail): it cannot get round
    // a car that stands its ground, so the car gives way backwards.
    if (lookOutWidth > 0 && stop.second < kGiveWayGap && !stop.first->compareTag("Traffic") &&
        !stop.first->compareTag("obs"))
      giveWay();
  } else {
    wheelRot();
    AI->setActive(true);
  }
}

// A step backwards along the car's heading, unless something it would stop for is close behind.
void Traffic::giveWay() {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  if (!world || raycastPoint.empty()) return;
  const Object& self = gameObject();
  Transform& t = transform();
  const Vec3 eye = raycastPoint.front()->transform().position();
  const float half = std::max(0.0f, glm::dot(eye - t.position(), t.forward()));
  const Vec3 centre = eye - t.forward() * half;
  const auto behind = world->boxcast(centre, {lookOutWidth / 2, kBoxHalfHeight, kBoxHalfDepth}, t.rotation(),
                                     -t.forward(), half + kGiveWayGap, kDefaultRaycastLayers,
                                     [&self](const Object& o) { return !within(o, self) && stopsFor(o); });
  if (behind) return;
  t.setPosition(t.position() - t.forward() * (kGiveWaySpeed * static_cast<float>(engine().time().deltaTime)));
}

// The wheels are only drawn: a run nobody watches leaves them be.
void Traffic::wheelRot() {
  if (engine().headless()) return;
  const float angle = static_cast<float>(engine().time().fixedTime) * WheelSpeed;
  for (size_t i = 0; i < 4; ++i) WheelArrays.at(i)->transform().setLocalEulerAngles({angle, 0, 0});
}

void Traffic::wheelRotStop() {
  if (engine().headless()) return;
  for (size_t i = 0; i < 4; ++i) WheelArrays.at(i)->transform().setLocalEulerAngles({0, 0, 0});
}

void Traffic::ResetCar() {
  Transform& t = transform();
  const Vec3 e = t.eulerAngles();
  // Angles come back from the stored rotation a few millionths off; a car set at exactly 60 degrees is at 60.
  const float roll = std::round(e.z * 1000.0f) / 1000.0f;
  // A lean to either side counts: 70 degrees reads as 70 or 290 and is tipped, while 50 reads as
  // 50 or 310 and is not.
  if (roll > 60.0f && roll < 300.0f) {
    resetTime += static_cast<float>(engine().time().deltaTime);
    if (resetTime > 1.0f) {
      // Yaw is kept, so the righted car still faces the way it did.
      t.setEulerAngles({0, e.y, 0});
      t.setPosition(t.position() + Vec3(0, 3.0f, 0));
      resetTime = 0;
    }
  }
}

}  // namespace wh
