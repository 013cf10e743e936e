#include "game/vehicle/DrivingAssist.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace wh {

namespace {

Vec2 flat(const Vec3& v) { return {v.x, v.z}; }

// Nearest point of a segment to p.
Vec2 nearestOn(const RoadLine& r, Vec2 p) {
  const Vec2 d = r.to - r.from;
  const float len2 = glm::dot(d, d);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - r.from, d) / len2, 0.0f, 1.0f) : 0.0f;
  return r.from + d * t;
}

constexpr float kMaxLook = 60;  // metres: past this nothing is near enough to brake for

}  // namespace

void DrivingAssist::Start() {
  if (useStored)
    settings = AssistSettings::load(engine().store(), [this](const std::string& line) { engine().log().write(line); });
}

vehicle::CarController* DrivingAssist::target() {
  if (locate) {
    vehicle::CarController* found = locate();
    if (vehicle::CarController* old = car.get(); old && old != found) release(*old);
    car = Ref<vehicle::CarController>(found);
  }
  return car.get();
}

void DrivingAssist::release(vehicle::CarController& c) {
  c.aids = {};
  if (steered_.get() == &c) {
    c.steering.speed = baseSteerSpeed_;
    c.steering.returnSpeed = baseReturnSpeed_;
    steered_.reset();
  }
}

void DrivingAssist::OnDisable() {
  if (vehicle::CarController* c = car.get()) release(*c);
}

void DrivingAssist::FixedUpdate() {
  vehicle::CarController* c = target();
  if (!c) return;
  // The built-in driver drives as it always does: its runs and scores must not depend on the player's aids.
  // Looked up by name once a second at most: a walk over every object is too dear for each physics step.
  if (!driver_.get() && ++driverSearch_ % 50 == 1) driver_ = ObjectRef(engine().find(kBuiltInDriverObject));
  if (Object* driver = driver_.get(); driver && driver->activeInHierarchy()) {
    release(*c);
    return;
  }
  if (settings.keyboardSteer != 1.0f && steered_.get() != c) {
    baseSteerSpeed_ = c->steering.speed;
    baseReturnSpeed_ = c->steering.returnSpeed;
    steered_ = Ref<vehicle::CarController>(c);
    c->steering.speed = baseSteerSpeed_ * settings.keyboardSteer;
    c->steering.returnSpeed = baseReturnSpeed_ * settings.keyboardSteer;
  }
  c->aids.speedCapKmh = settings.limiter ? static_cast<float>(settings.limitKmh) : 0.0f;
  c->aids.brake = settings.autoBrake ? brakeFor(*c) : 0.0f;
  c->aids.steerNudge = settings.steering ? nudgeFor(*c) : 0.0f;
}

float DrivingAssist::brakeFor(vehicle::CarController& c) {
  obstacle_ = -1;
  PhysicsWorld* world = PhysicsWorld::of(engine());
  Rigidbody* own = c.body();
  braking_ = braking_ && world && own;
  if (!world || !own || c.gearPosition() == vehicle::GearPosition::Reverse) return braking_ = false;
  const float v = c.forwardSpeed();
  if (v < -0.3f) return braking_ = false;  // backing away: nothing ahead matters
  const Transform& t = c.transform();
  Vec3 fwd = t.forward();
  fwd.y = 0;
  if (glm::length(fwd) < 0.1f) return 0;
  fwd = glm::normalize(fwd);
  const Vec3 side = glm::normalize(Vec3(fwd.z, 0, -fwd.x));
  // The nose and half the width, from the wheels: the front-most wheel plus a bumper's length.
  float nose = 1.5f, half = 1.0f;
  for (const auto& w : c.wheels)
    if (const Object* o = w.object.get()) {
      const Vec3 local = vehicle::positionIn(*o, c.gameObject());
      nose = std::max(nose, local.z + 1.2f);
      half = std::max(half, std::fabs(local.x) + 0.2f);
    }
  const float closing = std::max(0.0f, v);
  const float stopping = closing * closing / (2 * plannedDeceleration) + closing * 0.1f + standOff;
  const float range = std::min(kMaxLook, stopping + 2.0f);
  float nearest = -1;
  for (float lateral : {-half, 0.0f, half}) {
    const Vec3 origin = t.position() + t.up() * lookHeight + fwd * nose + side * lateral;
    auto hit = world->raycast(origin, fwd, range);
    if (!hit || hit->rigidbody == own) continue;
    if (hit->normal.y > 0.7f) continue;  // the ground rising ahead, not something in the way
    if (nearest < 0 || hit->distance < nearest) nearest = hit->distance;
  }
  obstacle_ = nearest;
  // Once braking, it holds on until the vehicle stands or the way clears: letting go whenever the distance
  // grows past the stopping distance would pump the brakes.
  braking_ = nearest >= 0 && (nearest <= stopping || (braking_ && nearest <= stopping + 4.0f));
  return braking_ ? 1.0f : 0.0f;
}

float DrivingAssist::nudgeFor(vehicle::CarController& c) const {
  if (roads.empty() || c.forwardSpeed() < 1.0f) return 0;
  // A player steering decides alone: the nudge only holds the line while the wheel is left alone.
  vehicle::VehicleInput in = c.input;
  if (c.readControls) in |= vehicle::VehicleInputControl::read(engine());
  if (in.left || in.right || in.steerAxis != 0) return 0;
  const Transform& t = c.transform();
  const Vec2 pos = flat(t.position());
  Vec2 fwd = flat(t.forward());
  if (glm::length(fwd) < 0.1f) return 0;
  fwd = glm::normalize(fwd);
  // Only on a road (or just off its edge): off-road the player has chosen another way.
  const RoadLine* on = nullptr;
  for (const RoadLine& r : roads)
    if (glm::length(nearestOn(r, pos) - pos) <= r.width * 0.5f + 2.0f) on = &r;
  if (!on) return 0;
  // Aim at the centre line a little ahead, further the faster the vehicle goes.
  const Vec2 ahead = pos + fwd * std::max(6.0f, c.forwardSpeed() * 1.0f);
  Vec2 aim = nearestOn(roads.front(), ahead);
  for (const RoadLine& r : roads) {
    const Vec2 p = nearestOn(r, ahead);
    if (glm::length(p - ahead) < glm::length(aim - ahead)) aim = p;
  }
  const Vec2 to = aim - pos;
  if (glm::length(to) < 0.5f) return 0;
  const Vec2 right{fwd.y, -fwd.x};
  const float angle = std::atan2(glm::dot(to, right), glm::dot(to, fwd));
  return std::clamp(angle * 2.0f, -0.6f, 0.6f);
}

}  // namespace wh
