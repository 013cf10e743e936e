#include "packages/animal/AnimalLocomotion.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace wh::animal {

namespace {
constexpr float kGravity = 9.81f;

bool partOf(const Object* o, const Object& whole) {
  for (; o; o = o->parent())
    if (o == &whole) return true;
  return false;
}

float approach(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
}  // namespace

void AnimalLocomotion::OnEnable() { resetMotion(); }

void AnimalLocomotion::resetMotion() {
  speed_ = 0;
  fallSpeed_ = 0;
  grounded_ = false;
}

bool AnimalLocomotion::groundAt(const Vec3& at, float& y, float& upness) {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  if (!world) return false;
  // From above the feet (inside the animal's own collider, which a ray leaving it does not hit): a ramp the
  // feet have sunk into a little is still found from above.
  const float lift = body.stepHeight + 0.3f;
  auto hit = world->raycast(at + Vec3(0, lift, 0), {0, -1, 0}, lift + body.maxDrop);
  if (!hit) return false;
  y = hit->point.y;
  upness = hit->normal.y;
  return true;
}

bool AnimalLocomotion::surfaceAbove(const Vec3& at, float& y) {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  if (!world) return false;
  // Down from high over the feet; the animal's own collider is passed through (a ray from inside a shape does
  // not hit it), so only the ground it stands buried in is found.
  Vec3 from = at + Vec3(0, body.maxDrop, 0);
  for (int tries = 0; tries < 4; ++tries) {
    auto hit = world->raycast(from, {0, -1, 0}, from.y - at.y);
    if (!hit) return false;
    if (!partOf(hit->object, gameObject())) {
      y = hit->point.y;
      return true;
    }
    from = hit->point - Vec3(0, 0.01f, 0);
  }
  return false;
}

Vec3 AnimalLocomotion::clearMove(const Vec3& from, const Vec3& move, const Quat& heading) {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  const float len = glm::length(move);
  if (!world || len < 1e-6f) return move;
  const float walkable = std::cos(glm::radians(body.maxSlope));
  const Vec3 side = heading * Vec3(1, 0, 0);
  const float heights[] = {body.stepHeight + 0.05f, body.height * 0.55f, body.height * 0.9f};
  const float offsets[] = {0.0f, -0.8f * body.halfWidth, 0.8f * body.halfWidth};
  auto firstWall = [&](const Vec3& m, Vec3& normal) {
    const float l = glm::length(m);
    if (l < 1e-6f) return false;
    const Vec3 dir = m / l;
    // Forward and back the body reaches halfLength from the centre; sideways halfWidth.
    const float reach = std::abs(glm::dot(dir, heading * Vec3(0, 0, 1))) * body.halfLength +
                        std::abs(glm::dot(dir, side)) * body.halfWidth;
    for (float h : heights)
      for (float o : offsets) {
        auto hit = world->raycast(from + Vec3(0, h, 0) + side * o, dir, reach + l + body.skin);
        // A surface that faces up enough is a ramp to walk up, not a wall.
        if (hit && hit->normal.y < walkable) {
          normal = hit->normal;
          return true;
        }
      }
    return false;
  };
  Vec3 n;
  if (!firstWall(move, n)) return move;
  // Slide along the wall: keep the part of the move that does not go into it.
  Vec3 flat(n.x, 0, n.z);
  if (glm::length(flat) < 1e-4f) return Vec3(0);
  flat = glm::normalize(flat);
  Vec3 slid = move - flat * std::min(0.0f, glm::dot(move, flat));
  slid.y = 0;
  Vec3 n2;
  if (glm::length(slid) < 1e-5f || firstWall(slid, n2)) return Vec3(0);
  return slid;
}

void AnimalLocomotion::FixedUpdate() {
  const float dt = static_cast<float>(engine().time().fixedDeltaTime);
  const AnimalInput in = readsControls ? AnimalInputControl::read(engine()) : manualInput;
  Transform& t = transform();

  // Heading from the transform each step, so a placement by the game is taken over as it is.
  const Vec3 f = t.forward();
  float yaw = glm::degrees(std::atan2(f.x, f.z));
  yaw += (static_cast<float>(in.right) - static_cast<float>(in.left)) * gait.turnRate * dt;
  const Quat heading = eulerToQuat({0, yaw, 0});
  t.setRotation(heading);

  const float wanted = in.forward ? (in.run ? gait.runSpeed : gait.walkSpeed) : in.back ? -gait.backSpeed : 0.0f;
  speed_ = approach(speed_, wanted, gait.acceleration * dt);

  const Vec3 at = t.position();
  const Vec3 move = clearMove(at, heading * Vec3(0, 0, speed_ * dt), heading);
  blocked_ = std::abs(speed_) > 1e-3f && glm::length(move) < std::abs(speed_ * dt) * 0.5f;
  Vec3 next = at + move;

  float groundY = 0, upness = 1;
  if (!groundAt(next, groundY, upness) || groundY > at.y + body.stepHeight ||
      (groundY > at.y + 1e-3f && upness < std::cos(glm::radians(body.maxSlope)))) {
    // Nothing below (the level's edge), a step too high or a slope too steep: stay, and keep to the ground here.
    if (glm::length(move) > 0) blocked_ = true;
    speed_ = glm::length(move) > 0 ? 0.0f : speed_;
    next = at;
    if (!groundAt(next, groundY, upness)) {
      // Placed inside the ground (a release point lower than the hill it lies on): up onto its surface.
      // Otherwise somehow off every surface (teleported into the void): back to the last place that had ground.
      // One that never stood on ground waits where it was placed: a level's first step may come before the
      // shared world's ground is loaded, and the place it was made at is no safe place.
      if (surfaceAbove(at, groundY)) {
        lastSafe_ = Vec3{at.x, groundY, at.z};
        t.setPosition(*lastSafe_);
      } else if (lastSafe_) {
        t.setPosition(*lastSafe_);
      }
      resetMotion();
      return;
    }
  }
  if (next.y - groundY > body.stepHeight || fallSpeed_ > 0) {
    // Off a trailer deck or a ledge: fall onto what is below.
    fallSpeed_ += kGravity * dt;
    next.y = std::max(groundY, next.y - fallSpeed_ * dt);
    grounded_ = next.y <= groundY + 1e-4f;
    if (grounded_) fallSpeed_ = 0;
  } else {
    next.y = groundY;
    grounded_ = true;
  }
  t.setPosition(next);
  if (grounded_) lastSafe_ = next;
}

}  // namespace wh::animal
