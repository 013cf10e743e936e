#pragma once
// Colliders: the shapes of scene objects in the physics world. A solid collider on an object that has a
// Rigidbody (on itself or its nearest ancestor with one) is part of that body's shape; any other solid collider
// is static. A trigger volume blocks nothing and reports bodies entering, staying in and leaving it. A collider's
// tag is its object's tag. Fields may be changed at any time; the world applies them at its next step.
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
  bool isTrigger = false;
  /// Centre of the shape in the object's local space.
  Vec3 center{0, 0, 0};
  /// Surface friction coefficient (a body's is the mean of its solid colliders').
  float friction = 0.6f;
  /// Bounciness 0..1.
  float restitution = 0;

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

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // the world holding this collider, while it is in one
  void* record_ = nullptr;         // the world's bookkeeping for it
};

/// An axis-aligned box (in the object's local axes) of the given full size.
class BoxCollider : public Collider {
 public:
  /// A unit cube.
  BoxCollider() = default;
  /// A box of full size `s`.
  explicit BoxCollider(const Vec3& s) : size(s) {}
  /// Full edge lengths in local units.
  Vec3 size{1, 1, 1};
  /// Bullet box scaled by the object's scale.
  btCollisionShape* createShape(const Vec3& scale) const override;
  /// The size.
  Vec4 shapeParams() const override { return {size, 0}; }
};

/// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  /// A sphere of radius 0.5.
  SphereCollider() = default;
  /// A sphere of radius `r`.
  explicit SphereCollider(float r) : radius(r) {}
  /// Radius in local units.
  float radius = 0.5f;
  /// Bullet sphere.
  btCollisionShape* createShape(const Vec3& scale) const override;
  /// The radius.
  Vec4 shapeParams() const override { return {radius, 0, 0, 0}; }
};

/// A capsule along one local axis; `height` is the full length including both caps.
class CapsuleCollider : public Collider {
 public:
  /// A capsule 2 long, radius 0.5, along Y.
  CapsuleCollider() = default;
  /// A capsule of radius `r` and full length `h`.
  CapsuleCollider(float r, float h) : radius(r), height(h) {}
  /// Radius of the caps and the body.
  float radius = 0.5f;
  /// Full length including both caps.
  float height = 2;
  /// Axis of the capsule: 0 = X, 1 = Y, 2 = Z.
  int direction = 1;
  /// Bullet capsule along the chosen axis.
  btCollisionShape* createShape(const Vec3& scale) const override;
  /// Radius, length and axis.
  Vec4 shapeParams() const override { return {radius, height, static_cast<float>(direction), 0}; }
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
