#pragma once
// The raycast wheels of a vehicle body: Bullet's raycast vehicle on a Rigidbody, with a ray caster that ignores
// trigger volumes and the vehicle's own bodies, Y up, and the wheels' visual pose written to their objects.
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/physics/PhysicsWorld.h"

class btRaycastVehicle;

namespace wh {
class Rigidbody;
class Transform;
}  // namespace wh

namespace wh::vehicle {

/// One wheel: an object (normally a direct child of the vehicle) placed at the wheel's centre at rest.
struct Wheel {
  ObjectRef object;
  float radius = 0.5f;
  bool steer = false;      ///< turned by the steering
  bool drive = false;      ///< driven by the engine
  bool handbrake = false;  ///< locked by the handbrake
};

/// Springs and tyres shared by a vehicle's wheels.
struct Suspension {
  float restLength = 0.3f;          ///< spring length at rest, metres
  float stiffness = 30;             ///< spring rate per kilogram of the body (N/m/kg)
  float compressionDamping = 0.3f;  ///< fraction of critical damping while compressing
  float relaxationDamping = 0.5f;   ///< fraction of critical damping while extending
  float maxTravel = 0.25f;          ///< metres of compression from rest
  /// A wheel carries up to this many times its share of the weight (Bullet's fixed 6000 N would drop a
  /// heavy truck onto its belly).
  float maxLoadFactor = 4;
  float frictionSlip = 1.2f;   ///< tyre grip, as a friction coefficient
  float rollInfluence = 0.1f;  ///< 0..1: how much cornering forces roll the body (low keeps a truck upright)
};

/// Position of `point` in the local space of its ancestor `frame`, from local transforms only, so it stays exactly
/// the same while the vehicle moves (falls back to world transforms when `frame` is not an ancestor).
Vec3 positionIn(const Object& point, const Object& frame);

/// The wheels of one vehicle body, owned by the physics world while they exist.
class WheelRig {
 public:
  /// Builds the wheels on the chassis's Bullet body (false if the body is not built). The wheels' rest poses
  /// are taken from their objects the first time and kept.
  bool build(PhysicsWorld& world, Rigidbody& chassis, const std::vector<Wheel>& wheels, const Suspension& s);
  /// The Bullet vehicle while the world still holds it (it goes when the body leaves the world).
  btRaycastVehicle* vehicle(const PhysicsWorld* world) const;
  /// Removes the wheels from the world.
  void release(PhysicsWorld* world);
  /// Bullet's wheel index of wheel slot `i`, or -1.
  int index(size_t i) const { return i < index_.size() ? index_[i] : -1; }
  /// The centre of mass the rig was built for.
  const Vec3& builtCenterOfMass() const { return com_; }
  /// Writes each wheel's spring travel, steering and spin to its object.
  void updateVisuals(const PhysicsWorld* world, const std::vector<Wheel>& wheels, const Transform& chassis) const;
  /// Wheels touching the ground.
  int wheelsOnGround(const PhysicsWorld* world) const;
  bool wheelOnGround(const PhysicsWorld* world, size_t i) const;

 private:
  struct RestPose {
    bool valid = false;
    Vec3 position{0};                // in the chassis's local space
    Quat rotation = identityQuat();  // relative to the chassis
    // The rest rotation turned by the steering angle `steeredFor` (its bits): stale once the angle changes.
    mutable bool steeredValid = false;
    mutable uint32_t steeredFor = 0;
    mutable Quat steered = identityQuat();
  };
  const PhysicsWorld* world_ = nullptr;
  PhysicsWorld::AttachmentId id_ = 0;
  btRaycastVehicle* vehicle_ = nullptr;
  std::vector<RestPose> rest_;
  std::vector<int> index_;
  Vec3 com_{0};
  float restLength_ = 0;
};

}  // namespace wh::vehicle
