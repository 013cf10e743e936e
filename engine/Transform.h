#pragma once
// Position, rotation and scale of a scene object, local to its parent. The world pose is cached: a change marks
// the transform and its subtree stale, and the next read recomputes it from the (cached) parent, so getters on the
// frame path never walk the whole parent chain.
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
  Vec3 position() const {
    refresh();
    return worldPos_;
  }
  Quat rotation() const {
    refresh();
    return worldRot_;
  }
  Vec3 lossyScale() const {
    refresh();
    return worldScale_;
  }
  void setPosition(const Vec3& world);
  void setRotation(const Quat& world);
  /// Changes whenever the world pose may have changed (a cheap "did it move since I looked" test).
  uint32_t poseVersion() const {
    refresh();
    return poseVersion_;
  }
  /// Counts a watcher of the pose (the physics world, for a collider). While watched, the engine's physics hears
  /// when the pose goes stale; it is told once until the pose is read again.
  void watchPose(bool on) { watchers_ = static_cast<uint16_t>(watchers_ + (on ? 1 : -1)); }

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    invalidate();
  }
  void setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    invalidate();
  }
  void setLocalScale(const Vec3& s) {
    localScale_ = s;
    invalidate();
  }

  /// Euler angles in degrees, 0 to 360.
  Vec3 eulerAngles() const { return quatToEuler(rotation()); }
  Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
  /// eulerAngles().y: the heading in degrees, 0 to 360.
  float yaw() const { return quatYaw(rotation()); }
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
  Vec3 transformPoint(const Vec3& local) const {
    refresh();
    return worldPos_ + worldRot_ * (worldScale_ * local);
  }
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }

 private:
  friend class Object;
  /// Marks this transform and its subtree stale (a stale transform's subtree is always stale too, so it stops there).
  void invalidate() {
    if (!stale_) invalidateSubtree();
  }
  void invalidateSubtree();
  /// Brings the cached world pose up to date.
  void refresh() const {
    if (stale_) recompute();
  }
  void recompute() const;

  Object& owner_;
  Transform* parent_ = nullptr;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_ = identityQuat();
  Vec3 localScale_{1, 1, 1};
  // The world pose as last computed; valid while !stale_.
  mutable Vec3 worldPos_{0, 0, 0};
  mutable Quat worldRot_ = identityQuat();
  mutable Vec3 worldScale_{1, 1, 1};
  mutable bool stale_ = true;
  mutable uint32_t poseVersion_ = 0;
  uint16_t watchers_ = 0;
};

}  // namespace wh
