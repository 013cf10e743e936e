/*
 * Writes change only the local pose and mark the subtree stale; the next read rebuilds the world
 * pose, parents first. World-space setters convert through the parent's current pose, so the
 * object still follows later parent moves.
 */
#include "engine/Transform.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh {

void Transform::invalidateSubtree() {
  stale_ = true;
  if (watchers_)
    if (PhysicsHook* physics = owner_.engine().physics()) physics->poseChanged(owner_);
  for (Object* child : owner_.children()) child->transform().invalidate();
}

void Transform::recompute() const {
  if (parent_) {
    parent_->refresh();
    // The same expressions as a walk up the chain would use, so cached and uncached poses agree bit for bit.
    worldPos_ = parent_->worldPos_ + parent_->worldRot_ * (parent_->worldScale_ * localPosition_);
    worldRot_ = glm::normalize(parent_->worldRot_ * localRotation_);
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    worldPos_ = localPosition_;
    worldRot_ = localRotation_;
    worldScale_ = localScale_;
  }
  stale_ = false;
  // Counts recomputes, not writes: several changes between two reads raise it by one.
  ++poseVersion_;
}

void Transform::setPosition(const Vec3& world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
  invalidate();
}

void Transform::setRotation(const Quat& world) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
  invalidate();
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  const Vec3 s = lossyScale();
  const Vec3 unrotated = glm::inverse(rotation()) * (world - position());
  // A zero scale axis cannot be inverted and gives 0. Unrotated at x 10 with scale 2, world x 14
  // gives (14 - 10) / 2 = 2.
  return {s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0, s.z != 0 ? unrotated.z / s.z : 0};
}

void Transform::translate(const Vec3& delta, bool local) {
  // A local delta is rotated but not scaled, so its length stays in world units.
  setPosition(position() + (local ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& degrees, bool local) {
  const Quat r = eulerToQuat(degrees);
  // Right-multiplying turns about the object's own axes, left-multiplying about the world's.
  if (local)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& up) {
  setRotation(lookRotation(worldPoint - position(), up));
}

}  // namespace wh
