#include "packages/vehicle/WheelRig.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace wh::vehicle {

namespace {

// Wheel rays that pass through trigger volumes (checkpoints, water) and the vehicle's own bodies (chassis,
// trailer): Bullet's default caster stops at the first of them and the wheel loses the ground.
class GroundCaster : public btVehicleRaycaster {
 public:
  GroundCaster(btCollisionWorld& world, std::vector<const btCollisionObject*> own)
      : world_(world), own_(std::move(own)) {}

  // A null result tells Bullet the wheel is in the air. Only the closest accepted hit counts: if
  // it is not a rigid body, the ray finds no ground, even with a body further down.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Filter : btCollisionWorld::ClosestRayResultCallback {
      const std::vector<const btCollisionObject*>* own = nullptr;
      Filter(const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!o->hasContactResponse()) return false;
        if (std::find(own->begin(), own->end(), o) != own->end()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
      }
    } hit(from, to);
    // Must be set before rayTest, whose filter dereferences it for candidate objects.
    hit.own = &own_;
    world_.rayTest(from, to, hit);
    if (!hit.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(hit.m_collisionObject);
    if (!body) return nullptr;
    result.m_hitPointInWorld = hit.m_hitPointWorld;
    result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
    result.m_distFraction = hit.m_closestHitFraction;
    return const_cast<btRigidBody*>(body);
  }

 private:
  btCollisionWorld& world_;
  std::vector<const btCollisionObject*> own_;
};

// The vehicle and its caster, owned together by the physics world.
class VehicleAction : public btActionInterface {
 public:
  // Declared before the vehicle so that it is destroyed after it: the vehicle keeps a plain
  // pointer to its caster.
  std::unique_ptr<GroundCaster> caster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  void updateAction(btCollisionWorld* world, btScalar step) override { vehicle->updateAction(world, step); }
  void debugDraw(btIDebugDraw*) override {}
};

}  // namespace

// Climbs from the point to the frame, applying each parent's scale, rotation and offset, and stops
// before the frame's own. A point at (1, 0, 0) under an unrotated parent at (0, 0, 2) with scale 2
// gives (2, 0, 2).
Vec3 positionIn(const Object& point, const Object& frame) {
  Vec3 p = point.transform().localPosition();
  for (const Object* o = point.parent(); o; o = o->parent()) {
    if (o == &frame) return p;
    const Transform& t = o->transform();
    p = t.localPosition() + t.localRotation() * (t.localScale() * p);
  }
  return frame.transform().inverseTransformPoint(point.transform().position());
}

bool WheelRig::build(PhysicsWorld& world, Rigidbody& chassis, const std::vector<Wheel>& wheels, const Suspension& s) {
  release(&world);
  btRigidBody* body = chassis.bulletBody();
  if (!body) return false;
  Object& car = chassis.gameObject();
  const Transform& ct = car.transform();
  if (rest_.size() != wheels.size()) {
    rest_.clear();
    for (const Wheel& w : wheels) {
      RestPose r;
      if (const Object* o = w.object.get()) {
        r.valid = true;
        r.position = positionIn(*o, car);
        r.rotation = glm::normalize(glm::inverse(ct.rotation()) * o->transform().rotation());
      }
      rest_.push_back(r);
    }
  }

  std::vector<Rigidbody*> family;
  car.root().getComponentsInChildren<Rigidbody>(family, true);
  std::vector<const btCollisionObject*> own;
  for (const Rigidbody* rb : family)
    if (rb->bulletBody()) own.push_back(rb->bulletBody());

  auto action = std::make_unique<VehicleAction>();
  action->caster = std::make_unique<GroundCaster>(world.bullet(), std::move(own));
  const btRaycastVehicle::btVehicleTuning tuning;
  action->vehicle = std::make_unique<btRaycastVehicle>(tuning, body, action->caster.get());
  btRaycastVehicle& v = *action->vehicle;
  v.setCoordinateSystem(0, 1, 2);  // right X, up Y, forward Z (Bullet's default has Z up)

  const int n = static_cast<int>(std::count_if(rest_.begin(), rest_.end(), [](const RestPose& r) { return r.valid; }));
  const float share = n > 0 ? 1.0f / static_cast<float>(n) : 1.0f;
  // Bullet's spring and damper forces are per kilogram of the body; with n wheels sharing it, critical
  // damping per wheel is 2 * sqrt(k / n).
  const float critical = 2 * std::sqrt(std::max(0.0f, s.stiffness) * share);
  const float weight = chassis.mass * glm::length(world.gravity());
  const Vec3 scale = ct.lossyScale();
  const Vec3 com = chassis.centerOfMass * scale;
  index_.assign(wheels.size(), -1);
  for (size_t i = 0; i < wheels.size(); ++i) {
    if (!rest_[i].valid) continue;
    // The body's origin is its centre of mass: a lower centre of mass raises the wheel mounts relative to it.
    const Vec3 mount = rest_[i].position * scale + Vec3(0, s.restLength, 0) - com;
    btWheelInfo& w = v.addWheel(toBt(mount), btVector3(0, -1, 0), btVector3(-1, 0, 0), s.restLength, wheels[i].radius,
                                tuning, wheels[i].steer);
    w.m_suspensionStiffness = s.stiffness;
    w.m_wheelsDampingCompression = s.compressionDamping * critical;
    w.m_wheelsDampingRelaxation = s.relaxationDamping * critical;
    w.m_maxSuspensionTravelCm = s.maxTravel * 100;
    w.m_maxSuspensionForce = s.maxLoadFactor * weight * share;
    w.m_frictionSlip = s.frictionSlip;
    w.m_rollInfluence = s.rollInfluence;
    index_[i] = v.getNumWheels() - 1;
  }
  v.resetSuspension();
  btRaycastVehicle* raw = &v;
  id_ = world.attachAction(chassis, std::move(action));
  if (!id_) return false;
  world_ = &world;
  vehicle_ = raw;
  com_ = chassis.centerOfMass;
  restLength_ = s.restLength;
  return true;
}

btRaycastVehicle* WheelRig::vehicle(const PhysicsWorld* world) const {
  // The stored pointer is handed out only after the world confirms the id, since the world owns
  // the vehicle and may have destroyed it.
  if (!world || world != world_ || !id_ || !world->action(id_)) return nullptr;
  return vehicle_;
}

void WheelRig::release(PhysicsWorld* world) {
  // Detaches only from the world the rig was built in. The rest poses survive for the next build.
  if (world && world == world_ && id_) world->detach(id_);
  id_ = 0;
  vehicle_ = nullptr;
  world_ = nullptr;
}

void WheelRig::updateVisuals(const PhysicsWorld* world, const std::vector<Wheel>& wheels,
                             const Transform& chassis) const {
  const btRaycastVehicle* v = vehicle(world);
  if (!v) return;
  const Quat chassisRot = chassis.rotation();
  for (size_t i = 0; i < wheels.size() && i < index_.size(); ++i) {
    Object* o = wheels[i].object.get();
    if (!o || index_[i] < 0) continue;
    const btWheelInfo& w = v->getWheelInfo(index_[i]);
    const float rise = restLength_ - w.m_raycastInfo.m_suspensionLength;
    const float spin = std::fmod(w.m_rotation, glm::two_pi<float>());
    const Vec3 local = rest_[i].position + Vec3(0, rise, 0);
    const RestPose& r = rest_[i];
    if (!r.steeredValid || std::bit_cast<uint32_t>(w.m_steering) != r.steeredFor) {
      r.steered = glm::angleAxis(w.m_steering, Vec3(0, 1, 0)) * r.rotation;
      r.steeredFor = std::bit_cast<uint32_t>(w.m_steering);
      r.steeredValid = true;
    }
    // The steered rest pose turned by the spin about the wheel's axle (x): the quaternion product written out for
    // a spin of (cos, sin, 0, 0), which is what it reduces to.
    const float c = std::cos(0.5f * spin), s = std::sin(0.5f * spin);
    const Quat& q = r.steered;
    const Quat turn(q.w * c - q.x * s, q.w * s + q.x * c, q.y * c + q.z * s, q.z * c - q.y * s);
    if (o->parent() == &chassis.object()) {
      // The usual rig: a wheel straight under the chassis takes the chassis-space pose as it is (no world round trip).
      o->transform().setLocalPosition(local);
      o->transform().setLocalRotation(turn);
    } else {
      o->transform().setPosition(chassis.transformPoint(local));
      o->transform().setRotation(chassisRot * turn);
    }
  }
}

int WheelRig::wheelsOnGround(const PhysicsWorld* world) const {
  const btRaycastVehicle* v = vehicle(world);
  if (!v) return 0;
  int n = 0;
  for (int i = 0; i < v->getNumWheels(); ++i) n += v->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
  return n;
}

bool WheelRig::wheelOnGround(const PhysicsWorld* world, size_t i) const {
  const btRaycastVehicle* v = vehicle(world);
  // Takes a wheel slot, not Bullet's number; a slot without a wheel counts as off the ground.
  return v && index(i) >= 0 && v->getWheelInfo(index(i)).m_raycastInfo.m_isInContact;
}

}  // namespace wh::vehicle
