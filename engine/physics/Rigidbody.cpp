/*
 * Holds a body's side of the physics: game code reads and changes motion here, while PhysicsWorld
 * builds and steps the Bullet body. Until body_ exists, velocities live in cached fields;
 * afterwards reads come from Bullet and writes go to both. Forces and torques are summed in
 * pending fields for the next step, whereas impulses and velocity changes act at once through the
 * velocity setters.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/Object.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace wh {

Rigidbody::~Rigidbody() {
  if (world_) world_->rigidbodyDisabled(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::of(engine())) w->rigidbodyEnabled(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->rigidbodyDisabled(*this);
}

void Rigidbody::OnDestroy() {
  if (world_) world_->rigidbodyDisabled(*this);
}

Vec3 Rigidbody::velocity() const { return body_ ? toVec3(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(const Vec3& v) {
  velocity_ = v;
  // The cached value is kept even when there is no body, or a kinematic one, to receive it.
  if (body_ && !body_->isStaticOrKinematicObject()) {
    body_->setLinearVelocity(toBt(v));
    // Setting a velocity does not wake a sleeping Bullet body, so it is activated explicitly.
    body_->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const { return body_ ? toVec3(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::setAngularVelocity(const Vec3& w) {
  angularVelocity_ = w;
  if (body_ && !body_->isStaticOrKinematicObject()) {
    body_->setAngularVelocity(toBt(w));
    body_->activate(true);
  }
}

// Adds the spin's share, w x r: spin (0, 0, 2) at 3 units along x from the centre adds (0, 6, 0).
Vec3 Rigidbody::pointVelocity(const Vec3& worldPoint) const {
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force: pendingForce_ += f; break;
    case ForceMode::Acceleration: pendingForce_ += f * mass; break;
    // A mass of zero or less gives no change instead of a division by zero.
    case ForceMode::Impulse: setVelocity(velocity() + (mass > 0 ? f / mass : Vec3(0))); break;
    case ForceMode::VelocityChange: setVelocity(velocity() + f); break;
  }
  if (body_) body_->activate(true);
}

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
  if (isKinematic) return;
  if (mode == ForceMode::VelocityChange) return setAngularVelocity(angularVelocity() + t);
  if (mode == ForceMode::Force) {
    pendingTorque_ += t;
    if (body_) body_->activate(true);
    return;
  }
  // Acceleration and Impulse go through the inertia tensor, which only the built body knows.
  if (!body_) return;
  // Inverting the world inverse inertia gives the inertia tensor, which turns an angular
  // acceleration into a torque.
  const btVector3 scaled = body_->getInvInertiaTensorWorld().inverse() * toBt(t);
  if (mode == ForceMode::Acceleration) {
    pendingTorque_ += toVec3(scaled);
  } else {
    setAngularVelocity(angularVelocity() + toVec3(body_->getInvInertiaTensorWorld() * toBt(t)));
  }
  body_->activate(true);
}

void Rigidbody::addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode) {
  if (isKinematic) return;
  addForce(f, mode);
  const Vec3 torque = glm::cross(worldPoint - worldCenterOfMass(), f);
  if (mode == ForceMode::Force) {
    addTorque(torque, ForceMode::Force);
  } else if (mode == ForceMode::Impulse) {
    addTorque(torque, ForceMode::Impulse);
  } else if (body_) {
    // Acceleration / VelocityChange: as the same push on a body of this mass.
    const Vec3 scaledTorque = torque * mass;
    addTorque(scaledTorque, mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse);
  }
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (body_) return toVec3(body_->getCenterOfMassPosition());
  return transform().transformPoint(centerOfMass);
}

// False as long as no body is built.
bool Rigidbody::isSleeping() const { return body_ && !body_->isActive(); }

void Rigidbody::wakeUp() {
  if (body_) body_->activate(true);
}

}  // namespace wh
