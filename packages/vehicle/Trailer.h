#pragma once
// A semi-trailer: its own Rigidbody on raycast wheels at the back, its front held on the towing vehicle's fifth
// wheel by a six-axis spring joint with limited angles, so it swings behind in turns. It brakes with the tractor.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/vehicle/WheelRig.h"

namespace wh::vehicle {

/// The hitch and wheels of a trailer; put it on the trailer's object next to its Rigidbody.
class Trailer : public Component {
 public:
  /// The towing vehicle: the object with its Rigidbody (and its car controller, whose brakes it follows).
  ObjectRef tractor;
  /// The fifth wheel in the tractor's local space.
  Vec3 hitchOnTractor{0, 0, 0};
  /// The kingpin in the trailer's local space; the joint holds it on the fifth wheel.
  Vec3 kingpin{0, 0, 0};
  /// Largest angles of the trailer against the tractor, degrees: swing, pitch over a crest, roll.
  float maxYaw = 80, maxPitch = 20, maxRoll = 6;
  /// The trailer's wheels (none steer or drive).
  std::vector<Wheel> wheels;
  /// Springs and tyres of those wheels.
  Suspension suspension;
  /// Centre-of-mass marker, as on a car controller.
  ObjectRef centerOfMass;
  /// Newtons of the trailer's brakes at full pedal.
  float brakeForce = 36000;
  /// Fraction of the trailer's weight that resists rolling.
  float rollingResistance = 0.015f;

  /// The joint is in place.
  bool hitched() const;
  /// Swing of the trailer behind the tractor, degrees: positive when the trailer's nose points to the tractor's
  /// right of straight (as after a left turn).
  float articulation() const;
  /// Wheels touching the ground now.
  int wheelsOnGround() const;

  /// Keeps the body awake and takes the centre of mass from the marker.
  void Start() override;
  /// Before each physics step: builds wheels and joint when needed, follows the tractor's brakes.
  void FixedUpdate() override;
  /// Shows the wheels' travel and spin.
  void LateUpdate() override;
  /// Unhitches and takes the wheels out of the world.
  void OnDisable() override;
  /// As OnDisable.
  void OnDestroy() override;

 private:
  void takeCenterOfMass();
  bool hitch(PhysicsWorld& world);

  WheelRig rig_;
  PhysicsWorld::AttachmentId joint_ = 0;
  Vec3 jointCom_{0}, jointTractorCom_{0};
};

}  // namespace wh::vehicle
