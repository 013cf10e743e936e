/*
 * Passes a collider's life-cycle events and setting changes to the physics world, and turns its
 * dimensions and the object's scale into Bullet shapes. The world sets world_ when it takes the
 * collider in and clears it on leaving, so disabling, destroying and destruction may follow one
 * another and only the first has an effect.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace wh {

namespace {
Vec3 absScale(const Vec3& s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }
}  // namespace

Collider::~Collider() {
  if (world_) world_->colliderDisabled(*this);
}

const std::string& Collider::tag() const { return gameObject().tag(); }

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::ownerBody(gameObject()); }

void Collider::changed() {
  if (world_) world_->colliderChanged(*this);
}

void Collider::OnEnable() {
  // Without a world nothing happens here; a world created later picks up the active colliders
  // itself.
  if (PhysicsWorld* w = PhysicsWorld::of(engine())) w->colliderEnabled(*this);
}

void Collider::OnDisable() {
  if (world_) world_->colliderDisabled(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->colliderDisabled(*this);
}

btCollisionShape* BoxCollider::createShape(const Vec3& scale) const {
  const Vec3 half = absScale(scale) * absScale(size_) * 0.5f;
  return new btBoxShape(btVector3(half.x, half.y, half.z));
}

btCollisionShape* SphereCollider::createShape(const Vec3& scale) const {
  const Vec3 s = absScale(scale);
  return new btSphereShape(std::fabs(radius_) * std::max({s.x, s.y, s.z}));
}

// Length scales with the chosen axis, radius with the larger of the other two: radius 0.5 and
// height 2 along Y at scale (1, 3, 2) give r = 1 and a straight part of 6 - 2 = 4. A height below
// the two caps leaves a sphere.
btCollisionShape* CapsuleCollider::createShape(const Vec3& scale) const {
  const Vec3 s = absScale(scale);
  const int axis = std::clamp(direction_, 0, 2);
  const float along = s[axis];
  const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  const float r = std::fabs(radius_) * across;
  // Bullet's capsule height is the straight part between the two caps.
  const float straight = std::max(0.0f, std::fabs(height_) * along - 2 * r);
  if (axis == 0) return new btCapsuleShapeX(r, straight);
  if (axis == 2) return new btCapsuleShapeZ(r, straight);
  return new btCapsuleShape(r, straight);
}

btCollisionShape* PlaneCollider::createShape(const Vec3&) const {
  return new btStaticPlaneShape(btVector3(0, 1, 0), 0);
}

}  // namespace wh
