#include "packages/vehicle/Trailer.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CarController.h"

namespace wh::vehicle {

void Trailer::takeCenterOfMass() {
  Rigidbody* rb = gameObject().getComponent<Rigidbody>();
  if (const Object* marker = centerOfMass.get(); marker && rb) rb->centerOfMass = positionIn(*marker, gameObject());
}

void Trailer::Start() {
  if (Rigidbody* rb = gameObject().getComponent<Rigidbody>()) rb->neverSleep = true;
  takeCenterOfMass();
}

bool Trailer::hitched() const {
  const PhysicsWorld* w = PhysicsWorld::of(engine());
  return w && joint_ && w->joint(joint_);
}

bool Trailer::hitch(PhysicsWorld& world) {
  Rigidbody* own = gameObject().getComponent<Rigidbody>();
  Object* towing = tractor.get();
  Rigidbody* front = towing ? towing->getComponent<Rigidbody>() : nullptr;
  if (!own || !front || !own->bulletBody() || !front->bulletBody()) return false;
  world.detach(joint_);
  // Joint frames sit in the bodies' own frames, whose origins are their centres of mass.
  const Vec3 frontScale = towing->transform().lossyScale(), ownScale = transform().lossyScale();
  const btTransform inFront(btQuaternion::getIdentity(), toBt((hitchOnTractor - front->centerOfMass) * frontScale));
  const btTransform inOwn(btQuaternion::getIdentity(), toBt((kingpin - own->centerOfMass) * ownScale));
  // Yaw first in the rotation order: only the middle axis (pitch here) is limited to a quarter turn.
  auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(*front->bulletBody(), *own->bulletBody(), inFront,
                                                                inOwn, RO_YXZ);
  for (int axis = 0; axis < 3; ++axis) joint->setLimit(axis, 0, 0);  // the kingpin stays on the fifth wheel
  const float pitch = glm::radians(maxPitch), yaw = glm::radians(maxYaw), roll = glm::radians(maxRoll);
  joint->setLimit(3, -pitch, pitch);
  joint->setLimit(4, -yaw, yaw);
  joint->setLimit(5, -roll, roll);
  // A stiff, damped roll spring: the trailer leans with the tractor instead of rattling between the stops.
  joint->enableSpring(5, true);
  joint->setStiffness(5, 40.0f * own->mass);
  joint->setDamping(5, 0.8f);
  joint->setEquilibriumPoint(5, 0);
  joint_ = world.attachJoint(*front, *own, std::move(joint), true);
  jointCom_ = own->centerOfMass;
  jointTractorCom_ = front->centerOfMass;
  return joint_ != 0;
}

void Trailer::FixedUpdate() {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  Rigidbody* rb = gameObject().getComponent<Rigidbody>();
  if (!world || !rb) return;
  if (rb->isKinematic) {
    rig_.release(world);  // as on a car controller: the raycast wheels need a dynamic body
    return;
  }
  takeCenterOfMass();
  const Object* towing = tractor.get();
  const Rigidbody* front = towing ? towing->getComponent<Rigidbody>() : nullptr;
  btRaycastVehicle* v = rig_.vehicle(world);
  const bool needRig = !v || rig_.builtCenterOfMass() != rb->centerOfMass;
  const bool needHitch =
      front && (!hitched() || jointCom_ != rb->centerOfMass || jointTractorCom_ != front->centerOfMass);
  if (needRig || needHitch) {
    world->syncNow();
    if (needRig) rig_.build(*world, *rb, wheels, suspension);
    if (needHitch) hitch(*world);
    v = rig_.vehicle(world);
  }
  if (!v) return;
  // The trailer's brakes follow the tractor's pedal; otherwise its wheels only roll.
  const CarController* car = towing ? towing->getComponent<CarController>() : nullptr;
  const float pedal = car ? car->braking() : 0.0f;
  const float dt = static_cast<float>(engine().time().fixedDeltaTime);
  const int n = std::max(1, v->getNumWheels());
  const float rolling = rollingResistance * rb->mass * glm::length(world->gravity()) / static_cast<float>(n);
  const float perWheel = std::max(pedal * brakeForce / static_cast<float>(n), rolling);
  for (int i = 0; i < v->getNumWheels(); ++i) {
    v->applyEngineForce(0, i);
    v->setBrake(perWheel * dt, i);
  }
}

float Trailer::articulation() const {
  const Object* towing = tractor.get();
  if (!towing) return 0;
  // Heading of the trailer's nose in the tractor's frame.
  const Vec3 f = glm::inverse(towing->transform().rotation()) * transform().forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

int Trailer::wheelsOnGround() const { return rig_.wheelsOnGround(PhysicsWorld::of(engine())); }

void Trailer::LateUpdate() { rig_.updateVisuals(PhysicsWorld::of(engine()), wheels, transform()); }

void Trailer::OnDisable() {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  rig_.release(world);
  if (world) world->detach(joint_);
  joint_ = 0;
}

void Trailer::OnDestroy() { OnDisable(); }

}  // namespace wh::vehicle
