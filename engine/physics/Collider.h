#pragma once
// Colliders: the shapes of scene objects in the physics world. A solid collider on an object that has a
// Rigidbody (on itself or its nearest ancestor with one) is part of that body's shape; any other solid collider
// is static. A trigger volume blocks nothing and reports bodies entering, staying in and leaving it. A collider's
// tag is its object's tag. Its settings may be changed at any time; the world applies them at its next step. They
// change only through setters, so the world looks at a collider again only when it or its pose has changed.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

class btCollisionShape;

namespace wh {

class PhysicsWorld;
class Rigidbody;

/// Base of every collider shape.
class Collider : public Component {
 public:
  /// Leaves the world if it is still in one.
  ~Collider() override;

  /// A trigger volume: reports overlaps (OnTriggerEnter/Stay/Exit) instead of colliding.
  bool isTrigger() const { return isTrigger_; }
  /// Makes it a trigger volume or a solid shape.
  void setTrigger(bool on) { edit(isTrigger_, on); }
  /// Centre of the shape in the object's local space.
  const Vec3& center() const { return center_; }
  /// Moves the shape's centre (local space).
  void setCenter(const Vec3& c) { edit(center_, c); }
  /// Surface friction coefficient (a body's is the mean of its solid colliders').
  float friction() const { return friction_; }
  /// Sets the friction coefficient.
  void setFriction(float f) { edit(friction_, f); }
  /// Bounciness 0..1.
  float restitution() const { return restitution_; }
  /// Sets the bounciness.
  void setRestitution(float r) { edit(restitution_, r); }

  /// The collider's tag: its object's tag.
  const std::string& tag() const;
  /// True when the collider's tag is `t`.
  bool compareTag(const std::string& t) const { return tag() == t; }
  /// The Rigidbody the collider belongs to (its object's or the nearest ancestor's), or null when static.
  Rigidbody* attachedRigidbody() const;

  /// Builds the Bullet shape for the object's world scale; the caller owns the result.
  virtual btCollisionShape* createShape(const Vec3& scale) const = 0;
  /// The shape's own dimensions; a change makes the world rebuild the shape.
  virtual Vec4 shapeParams() const = 0;
  /// Shapes that can only be static (an infinite plane) never join a body.
  virtual bool staticOnly() const { return false; }

  /// Joins the engine's physics world.
  void OnEnable() override;
  /// Leaves the world (and its trigger volumes, with exits).
  void OnDisable() override;
  /// Leaves the world for good.
  void OnDestroy() override;

 protected:
  /// Sets a setting and tells the world when it really changed.
  template <class T>
  void edit(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed();
  }
  /// The world takes another look at this collider at its next step.
  void changed();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  Vec3 center_{0, 0, 0};
  float friction_ = 0.6f;
  float restitution_ = 0;
  PhysicsWorld* world_ = nullptr;  // the world holding this collider, while it is in one
  void* record_ = nullptr;         // the world's bookkeeping for it
};

/// An axis-aligned box (in the object's local axes) of the given full size.
class BoxCollider : public Collider {
 public:
  /// A unit cube.
  BoxCollider() = default;
  /// A box of full size `s`.
  explicit BoxCollider(const Vec3& s) : size_(s) {}
  /// Full edge lengths in local units.
  const Vec3& size() const { return size_; }
  /// Resizes the box.
  void setSize(const Vec3& s) { edit(size_, s); }
  /// Bullet box scaled by the object's scale.
  btCollisionShape* createShape(const Vec3& scale) const override;
  /// The size.
  Vec4 shapeParams() const override { return {size_, 0}; }

 private:
  Vec3 size_{1, 1, 1};
};

/// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  /// A sphere of radius 0.5.
  SphereCollider() = default;
  /// A sphere of radius `r`.
  explicit SphereCollider(float r) : radius_(r) {}
  /// Radius in local units.
  float radius() const { return radius_; }
  /// Sets the radius.
  void setRadius(float r) { edit(radius_, r); }
  /// Bullet sphere.
  btCollisionShape* createShape(const Vec3& scale) const override;
  /// The radius.
  Vec4 shapeParams() const override { return {radius_, 0, 0, 0}; }

 private:
  float radius_ = 0.5f;
};

/// A capsule along one local axis; `height` is the full length including both caps.
class CapsuleCollider : public Collider {
 public:
  /// A capsule 2 long, radius 0.5, along Y.
  CapsuleCollider() = default;
  /// A capsule of radius `r` and full length `h`.
  CapsuleCollider(float r, float h) : radius_(r), height_(h) {}
  /// Radius of the caps and the body.
  float radius() const { return radius_; }
  /// Sets the radius.
  void setRadius(float r) { edit(radius_, r); }
  /// Full length including both caps.
  float height() const { return height_; }
  /// Sets the full length.
  void setHeight(float h) { edit(height_, h); }
  /// Axis of the capsule: 0 = X, 1 = Y, 2 = Z.
  int direction() const { return direction_; }
  /// Sets the axis.
  void setDirection(int axis) { edit(direction_, axis); }
  /// Bullet capsule along the chosen axis.
  btCollisionShape* createShape(const Vec3& scale) const override;
  /// Radius, length and axis.
  Vec4 shapeParams() const override { return {radius_, height_, static_cast<float>(direction_), 0}; }

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

/// An infinite plane through the collider's centre, facing the object's up axis; always static. Use it (or
/// pieces of modest size) for the ground: rays against one huge box are imprecise.
class PlaneCollider : public Collider {
 public:
  /// Bullet static plane.
  btCollisionShape* createShape(const Vec3& scale) const override;
  /// A plane has no dimensions.
  Vec4 shapeParams() const override { return {0, 0, 0, 0}; }
  /// Never part of a body.
  bool staticOnly() const override { return true; }
};

}  // namespace wh
