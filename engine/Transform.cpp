#include "engine/Transform.h"

namespace wh {

Vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(const Vec3& world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

void Transform::setRotation(const Quat& world) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Transform::transformPoint(const Vec3& local) const {
  return position() + rotation() * (lossyScale() * local);
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  const Vec3 s = lossyScale();
  const Vec3 unrotated = glm::inverse(rotation()) * (world - position());
  return {s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0, s.z != 0 ? unrotated.z / s.z : 0};
}

void Transform::translate(const Vec3& delta, bool local) {
  setPosition(position() + (local ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& degrees, bool local) {
  const Quat r = eulerToQuat(degrees);
  if (local)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& up) {
  setRotation(lookRotation(worldPoint - position(), up));
}

}  // namespace wh
