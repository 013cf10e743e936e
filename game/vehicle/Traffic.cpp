/*
 * Start gives the AI's agent this object as its body. Each frame then casts a ray forward from the
 * sensor points, stopping the wheels and AI child when one is blocked and running them when clear,
 * and afterwards checks whether the car has tipped over.
 */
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
// Hits with other tags don't stop the car. Load tags its cars "Traffic", which makes them stop for
// one another.
const std::array<std::string, 4> kStopFor = {"Player", "Trailer", "obs", "Traffic"};
}  // namespace

void Traffic::Start() {
  // The agent drives this car: its body is the object carrying this component.
  if (auto* rig = AI->getComponent<ai::AgentRig>()) rig->agent().body = &gameObject();
}

void Traffic::Update() {
  lookForObstacles();
  ResetCar();
}

void Traffic::lookForObstacles() {
  if (raycastPoint.empty()) return;
  PhysicsWorld* world = PhysicsWorld::of(engine());
  for (ObjectRef& point : raycastPoint) {
    const Transform& t = point->transform();
    // Stays empty without a physics world, which then counts as a clear road.
    std::optional<RaycastHit> hit;
    if (world) hit = world->raycast(t.position(), t.forward(), kLookAhead, kDefaultRaycastLayers);
    bool blocked = false;
    if (hit)
      for (const std::string& tag : kStopFor)
        if (hit->object->compareTag(tag)) {
          blocked = true;
          break;
        }
    if (blocked) {
      wheelRotStop();
      AI->setActive(false);
    } else {
      wheelRot();
      AI->setActive(true);
    }
  }
}

void Traffic::wheelRot() {
  // Taken from total elapsed time, not accumulated: at a WheelSpeed of 90, two seconds in gives
  // 180 degrees.
  const float angle = static_cast<float>(engine().time().fixedTime) * WheelSpeed;
  // WheelArrays needs at least four entries, as at() throws on a missing one.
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
