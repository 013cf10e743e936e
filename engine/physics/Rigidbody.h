#pragma once
// Rigid bodies: an object moved by physics (dynamic) or by its own transform (kinematic). The body's shape is
// made of the solid colliders on its object and on descendants that have no Rigidbody of their own. The
// object's transform is written back after each physics step; a transform set by game code between steps moves
// (teleports) the body. Fields may change at any time and are applied at the next step.
#include "engine/Component.h"
#include "engine/Math.h"

class btRigidBody;

namespace wh {

class PhysicsWorld;

/// How addForce / addTorque treat their argument.
enum class ForceMode {
  Force,          ///< newtons, over the next physics step
  Acceleration,   ///< metres per second squared over the next step, whatever the mass
  Impulse,        ///< newton-seconds, at once
  VelocityChange  ///< metres per second, at once, whatever the mass
};

/// A body in the physics world.
class Rigidbody : public Component {
 public:
  /// Leaves the world if it is still in one.
  ~Rigidbody() override;

  /// Mass in kilograms (a dynamic body needs a positive one).
  float mass = 1;
  /// Moved by its transform, not by forces; it still pushes dynamic bodies and enters trigger volumes.
  bool isKinematic = false;
  /// Pulled by the world's gravity.
  bool useGravity = true;
  /// Linear and angular drag: the fraction of speed lost per second grows as 1 - exp(-drag).
  float drag = 0;
  /// Angular drag, as `drag`.
  float angularDrag = 0.05f;
  /// Centre of mass in the object's local space.
  Vec3 centerOfMass{0, 0, 0};
  /// Keeps the body awake (vehicles: a sleeping chassis would stop its wheels).
  bool neverSleep = false;

  /// Linear velocity of the centre of mass, world space.
  Vec3 velocity() const;
  /// Sets the linear velocity (ignored while kinematic).
  void setVelocity(const Vec3& v);
  /// Angular velocity in radians per second, world space.
  Vec3 angularVelocity() const;
  /// Sets the angular velocity (ignored while kinematic).
  void setAngularVelocity(const Vec3& w);
  /// Velocity of a world point moving with the body.
  Vec3 pointVelocity(const Vec3& worldPoint) const;

  /// Pushes the body at its centre of mass (ignored while kinematic).
  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  /// Turns the body (ignored while kinematic); Acceleration and VelocityChange are angular here.
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  /// Pushes at a world point: the force plus the torque about the centre of mass.
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);

  /// World position of the centre of mass.
  Vec3 worldCenterOfMass() const;
  /// Resting, not simulated until something touches or pushes it.
  bool isSleeping() const;
  /// Simulates a sleeping body again.
  void wakeUp();

  /// The Bullet body, once the world has built it (at its first step after the component was enabled).
  btRigidBody* bulletBody() const { return body_; }
  /// The world this body is in, or null.
  PhysicsWorld* world() const { return world_; }

  /// Joins the engine's physics world.
  void OnEnable() override;
  /// Leaves the world, keeping its velocity for a later return.
  void OnDisable() override;
  /// Leaves the world for good.
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  void* record_ = nullptr;
  btRigidBody* body_ = nullptr;
  // Kept until the body exists, then handed to it.
  Vec3 velocity_{0, 0, 0}, angularVelocity_{0, 0, 0};
  // Accumulated until the next step.
  Vec3 pendingForce_{0, 0, 0}, pendingTorque_{0, 0, 0};
};

}  // namespace wh
