#pragma once
// Position, rotation and scale of a scene object, local to its parent.
#include "engine/Math.h"

namespace wh {

class Object;

/// The transform of one scene object; the parent link lives here.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Object& object() const { return owner_; }
  Transform* parent() const { return parent_; }

  /// World-space position, rotation and (lossy) scale through the parent chain.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(const Vec3& world);
  void setRotation(const Quat& world);

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p) { localPosition_ = p; }
  void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
  void setLocalScale(const Vec3& s) { localScale_ = s; }

  /// Euler angles in degrees, 0 to 360.
  Vec3 eulerAngles() const { return quatToEuler(rotation()); }
  Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
  void setEulerAngles(const Vec3& deg) { setRotation(eulerToQuat(deg)); }
  void setLocalEulerAngles(const Vec3& deg) { setLocalRotation(eulerToQuat(deg)); }

  /// Unit axes of the world rotation.
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  /// Moves by `delta` in world space, or in local axes when `local`.
  void translate(const Vec3& delta, bool local = false);
  /// Rotates by Euler degrees about the local axes (or world axes when `!local`).
  void rotate(const Vec3& degrees, bool local = true);
  /// Turns the forward axis toward a world point.
  void lookAt(const Vec3& worldPoint, const Vec3& up = Vec3(0, 1, 0));

  /// Local-to-world point and direction conversions.
  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }

 private:
  friend class Object;
  Object& owner_;
  Transform* parent_ = nullptr;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_ = identityQuat();
  Vec3 localScale_{1, 1, 1};
};

}  // namespace wh
