#include "game/vehicle/Traffic.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/ai/AgentRig.h"

namespace wh {

namespace {
constexpr float kLookAhead = 10.0f;
// The swept look-out: from knee to roof height of a car, thin along the way it looks.
constexpr float kBoxHalfHeight = 0.45f, kBoxHalfDepth = 0.05f, kBoxBack = 0.3f;
const std::array<std::string, 4> kStopFor = {"Player", "Trailer", "obs", "Traffic"};

const Object& rootOf(const Object& o) {
  const Object* r = &o;
  while (const Object* p = r->parent()) r = p;
  return *r;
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

// What one look-out sees within reach that the car stops for, or null. A plain ray takes the closest hit, as a
// driver's eye would; a swept box passes through what it does not stop for (the ground on a slope, kerbs, the
// car's own body) so that none of it hides a vehicle behind.
Object* Traffic::seen(const Object& point) const {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  if (!world) return nullptr;
  const Transform& t = point.transform();
  std::optional<RaycastHit> hit;
  if (lookOutWidth > 0) {
    const Object& self = rootOf(gameObject());
    // Starts a little inside the bumper: a vehicle already touching it is still in the box's way.
    const Vec3 from = t.position() - t.forward() * kBoxBack;
    hit = world->boxcast(from, {lookOutWidth / 2, kBoxHalfHeight, kBoxHalfDepth}, t.rotation(), t.forward(),
                         kLookAhead + kBoxBack, kDefaultRaycastLayers, [&self](const Object& o) {
                           return &rootOf(o) != &self && stopsFor(o);
                         });
  } else {
    hit = world->raycast(t.position(), t.forward(), kLookAhead, kDefaultRaycastLayers);
  }
  return hit && stopsFor(*hit->object) ? hit->object : nullptr;
}

void Traffic::lookForObstacles() {
  if (raycastPoint.empty()) return;
  // Any look-out that sees something stops the car: one clear look-out must not overrule another's sighting.
  Object* stop = nullptr;
  for (ObjectRef& point : raycastPoint)
    if ((stop = seen(*point))) break;
  // Two cars that see each other would wait for ever: the one made first drives on, the other waits for it.
  if (stop) {
    const Traffic* other = rootOf(*stop).getComponent<Traffic>();
    if (other && other->blocker.get() && &rootOf(*other->blocker.get()) == &rootOf(gameObject()) &&
        gameObject().slotIndex() < other->gameObject().slotIndex())
      stop = nullptr;
  }
  blocker = stop;
  if (stop) {
    wheelRotStop();
    AI->setActive(false);
  } else {
    wheelRot();
    AI->setActive(true);
  }
}

void Traffic::wheelRot() {
  const float angle = static_cast<float>(engine().time().fixedTime) * WheelSpeed;
  for (size_t i = 0; i < 4; ++i) WheelArrays.at(i)->transform().setLocalEulerAngles({angle, 0, 0});
}

void Traffic::wheelRotStop() {
  for (size_t i = 0; i < 4; ++i) WheelArrays.at(i)->transform().setLocalEulerAngles({0, 0, 0});
}

void Traffic::ResetCar() {
  Transform& t = transform();
  const Vec3 e = t.eulerAngles();
  // Angles come back from the stored rotation a few millionths off; a car set at exactly 60 degrees is at 60.
  const float roll = std::round(e.z * 1000.0f) / 1000.0f;
  if (roll > 60.0f && roll < 300.0f) {
    resetTime += static_cast<float>(engine().time().deltaTime);
    if (resetTime > 1.0f) {
      t.setEulerAngles({0, e.y, 0});
      t.setPosition(t.position() + Vec3(0, 3.0f, 0));
      resetTime = 0;
    }
  }
}

}  // namespace wh
