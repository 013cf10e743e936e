#include "engine/physics/PhysicsWorld.h"

#include <chrono>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Object.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace wh {

namespace {

// Collision groups. Bullet would put kinematic and static bodies in one static group that never pairs with a
// trigger added with default filters, so every object gets an explicit group and mask.
constexpr int kGroupDynamic = 1, kGroupStatic = 2, kGroupKinematic = 4, kGroupTrigger = 8;
constexpr int kMaskDynamic = kGroupDynamic | kGroupStatic | kGroupKinematic | kGroupTrigger;
constexpr int kMaskStatic = kGroupDynamic | kGroupTrigger;
constexpr int kMaskKinematic = kGroupDynamic | kGroupTrigger;
constexpr int kMaskTrigger = kGroupDynamic | kGroupKinematic;
// A trigger carried by a body also notices static colliders.
constexpr int kMaskRidingTrigger = kMaskTrigger | kGroupStatic;

// What a Bullet object stands for, kept in its user index 2. Its shape's user pointer leads to our record.
enum Kind : int { kKindNone = 0, kKindBody = 1, kKindStatic = 2, kKindTrigger = 3 };

// A transform that moved less than this since the world wrote it is the world's own pose (float round trips
// through parent transforms), not a teleport by game code.
constexpr float kTeleportDistance = 1e-3f;
constexpr float kTeleportTurn = 1e-6f;  // 1 - |cos(angle / 2)|

bool teleported(const Vec3& p, const Quat& q, const Vec3& wp, const Quat& wq) {
  return glm::length(p - wp) > kTeleportDistance || 1 - std::fabs(glm::dot(q, wq)) > kTeleportTurn;
}

float dragToDamping(float drag) { return std::clamp(1 - std::exp(-std::max(0.0f, drag)), 0.0f, 1.0f); }

bool layerIn(uint32_t mask, int layer) { return (mask >> (static_cast<unsigned>(layer) & 31u)) & 1u; }

}  // namespace

// Bullet's default pools hold 4096 contact manifolds and 4096 collision algorithms (some 4 MB) and clear them at
// construction, on top of the zeroed pages the system hands out. A level has a few dozen touching pairs; past the
// pools Bullet allocates from the heap, so small pools cost nothing in play and spare the start-up that pass.
namespace {
btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}
}  // namespace

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration config{poolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

struct PhysicsWorld::ColliderRec {
  Collider* collider = nullptr;
  uint64_t serial = 0;
  BodyRec* body = nullptr;     // a solid collider in this body's compound shape
  BodyRec* carrier = nullptr;  // a trigger riding on this body
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> own;  // static solid or trigger volume
  // What the shape was built from.
  bool built = false;
  bool builtTrigger = false;
  Vec4 builtParams{0};
  Vec3 builtScale{1}, builtCenter{0};
  float builtFriction = 0, builtRestitution = 0;
  // Pose of `own` as last set.
  Vec3 ownPos{0};
  Quat ownRot = identityQuat();
  uint32_t ownVersion = 0;  // the transform's pose version when ownPos/ownRot were taken
  // Waiting for the next step's look: a setting or the pose (of the object or an ancestor) changed.
  bool pending = false;
  bool settingsChanged = false;
  bool fresh = false;  // its body and carrier are still to be found
};

struct PhysicsWorld::BodyRec {
  Rigidbody* rb = nullptr;
  uint64_t serial = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderRec*> children;                      // by child index; null once that collider has gone
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes still in `compound` until the rebuild
  std::unique_ptr<btDefaultMotionState> motion;            // kinematic bodies move through it
  std::unique_ptr<btRigidBody> body;
  bool dirty = true;
  bool inWorld = false;
  int depth = 0;
  // What the body was built from.
  float mass = 0, drag = 0, angularDrag = 0;
  bool kinematic = false, gravity = true, neverSleep = false;
  Vec3 com{0};
  Vec3 comOffset{0};  // centre of mass from the object's origin, in its axes, world units
  // Pose written to (or taken from) the object's transform.
  Vec3 writtenPos{0};
  Quat writtenRot = identityQuat();
};

struct PhysicsWorld::Pair {
  uint64_t trigger = 0, other = 0;  // collider serials
  Ref<Collider> triggerRef, otherRef;
  bool announced = false;  // its OnTriggerEnter went out
  bool operator<(const Pair& o) const { return trigger != o.trigger ? trigger < o.trigger : other < o.other; }
  bool operator==(const Pair& o) const { return trigger == o.trigger && other == o.other; }
};

struct PhysicsWorld::Attachment {
  AttachmentId id = 0;
  BodyRec* a = nullptr;
  BodyRec* b = nullptr;
  std::unique_ptr<btActionInterface> action;
  std::unique_ptr<btTypedConstraint> joint;
};

// Construction ---------------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), bt_(std::make_unique<Bullet>()) {
  dynamics_ = &bt_->world;
  // Several contact points from the first touch: a box landing flat stays flat instead of rocking on one corner.
  bt_->config.setPlaneConvexMultipointIterations();
  bt_->config.setConvexConvexMultipointIterations();
  dynamics_->setGravity(btVector3(0, -9.81f, 0));
  // Static objects get their bounds refreshed when they move; active ones every step.
  dynamics_->setForceUpdateAllAabbs(false);
  engine_.setPhysics(this);
  for (Rigidbody* rb : engine_.findObjectsOfType<Rigidbody>())
    if (rb->isActiveAndEnabled()) rigidbodyEnabled(*rb);
  for (Collider* c : engine_.findObjectsOfType<Collider>())
    if (c->isActiveAndEnabled()) colliderEnabled(*c);
}

PhysicsWorld::~PhysicsWorld() {
  if (engine_.physics() == this) engine_.setPhysics(nullptr);
  for (auto& a : attachments_) {
    if (a.joint) dynamics_->removeConstraint(a.joint.get());
    if (a.action) dynamics_->removeAction(a.action.get());
  }
  attachments_.clear();
  for (auto& b : bodies_) {
    removeFromWorld(*b);
    b->rb->world_ = nullptr;
    b->rb->record_ = nullptr;
    b->rb->body_ = nullptr;
  }
  bodiesByDepth_.clear();
  bodies_.clear();
  for (auto& c : colliders_) {
    destroyOwnObject(*c);
    c->collider->transform().watchPose(false);
    c->collider->world_ = nullptr;
    c->collider->record_ = nullptr;
  }
  colliders_.clear();
}

// PhysicsWorld is the only physics hook there is (it is final, and sets itself as the engine's hook).
PhysicsWorld* PhysicsWorld::of(const Engine& engine) { return static_cast<PhysicsWorld*>(engine.physics()); }

Rigidbody* PhysicsWorld::ownerBody(const Object& o) {
  for (const Object* p = &o; p; p = p->parent()) {
    if (!p->activeInHierarchy()) continue;
    for (auto& c : p->components())
      if (!c->destroyed() && c->enabled() && detail::isA<Rigidbody>(*c)) return static_cast<Rigidbody*>(c.get());
  }
  return nullptr;
}

Vec3 PhysicsWorld::gravity() const { return toVec3(dynamics_->getGravity()); }

void PhysicsWorld::setGravity(const Vec3& g) {
  dynamics_->setGravity(toBt(g));
  for (auto& b : bodies_)
    if (b->body && b->gravity && !b->kinematic) b->body->setGravity(toBt(g));
}

// Registration ---------------------------------------------------------------------------------------------------

void PhysicsWorld::colliderEnabled(Collider& c) {
  if (c.world_ == this) return;
  auto rec = std::make_unique<ColliderRec>();
  rec->collider = &c;
  rec->serial = nextSerial_++;
  c.world_ = this;
  c.record_ = rec.get();
  c.transform().watchPose(true);
  markFresh(*rec);
  colliders_.push_back(std::move(rec));
  buildPass_ = true;
}

void PhysicsWorld::colliderChanged(Collider& c) {
  if (c.world_ != this) return;
  auto* rec = static_cast<ColliderRec*>(c.record_);
  rec->settingsChanged = true;
  markPending(*rec);
}

void PhysicsWorld::poseChanged(Object& o) {
  for (auto& comp : o.components()) {
    if (!detail::isA<Collider>(*comp)) continue;
    auto& c = static_cast<Collider&>(*comp);
    if (c.world_ == this) markPending(*static_cast<ColliderRec*>(c.record_));
  }
}

void PhysicsWorld::markFresh(ColliderRec& r) {
  if (r.fresh) return;
  r.fresh = true;
  fresh_.push_back(&r);
  topologyDirty_ = true;
}

void PhysicsWorld::hierarchyChanged(Object& o) {
  // Only a subtree with colliders or bodies: new objects are parented before they have any.
  if (o.getComponentInChildren<Collider>(true) || o.getComponentInChildren<Rigidbody>(true))
    reclassifyAll_ = topologyDirty_ = true;
}

void PhysicsWorld::markPending(ColliderRec& r) {
  if (r.pending) return;
  r.pending = true;
  pending_.push_back(&r);
}

void PhysicsWorld::colliderDisabled(Collider& c) {
  if (c.world_ != this) return;
  auto* rec = static_cast<ColliderRec*>(c.record_);
  c.world_ = nullptr;
  c.record_ = nullptr;
  const uint64_t serial = rec->serial;
  c.transform().watchPose(false);
  if (rec->pending) std::erase(pending_, rec);
  if (rec->fresh) std::erase(fresh_, rec);
  std::replace(looking_.begin(), looking_.end(), rec, static_cast<ColliderRec*>(nullptr));
  destroyOwnObject(*rec);
  if (BodyRec* b = rec->body) {
    // The body's compound still holds the shape: keep it alive until the body is rebuilt.
    std::replace(b->children.begin(), b->children.end(), rec, static_cast<ColliderRec*>(nullptr));
    if (rec->shape) b->retired.push_back(std::move(rec->shape));
    b->dirty = true;
  }
  // The others keep their bodies and carriers: nothing to sort out again for them.
  std::erase_if(colliders_, [&](const std::unique_ptr<ColliderRec>& r) { return r.get() == rec; });
  topologyDirty_ = true;
  // Last: the exit callbacks may change the world again.
  dropPairsOf(serial);
}

void PhysicsWorld::rigidbodyEnabled(Rigidbody& rb) {
  if (rb.world_ == this) return;
  auto rec = std::make_unique<BodyRec>();
  rec->rb = &rb;
  rec->serial = nextSerial_++;
  rb.world_ = this;
  rb.record_ = rec.get();
  bodies_.push_back(std::move(rec));
  reclassifyAll_ = topologyDirty_ = orderDirty_ = true;
}

void PhysicsWorld::rigidbodyDisabled(Rigidbody& rb) {
  if (rb.world_ != this) return;
  auto* b = static_cast<BodyRec*>(rb.record_);
  if (b->body) {
    // Kept for a later re-enable.
    rb.velocity_ = toVec3(b->body->getLinearVelocity());
    rb.angularVelocity_ = toVec3(b->body->getAngularVelocity());
  }
  detachAllOf(*b);
  removeFromWorld(*b);
  // Its colliders keep their shapes (the compound only refers to them) and are sorted out at the next step.
  buildPass_ = true;  // its solid colliders stand alone, unless an ancestor's body takes them
  for (auto& c : colliders_) {
    if (c->body == b) c->body = nullptr;
    if (c->carrier == b) {
      c->carrier = nullptr;
      destroyOwnObject(*c);
    }
  }
  rb.world_ = nullptr;
  rb.record_ = nullptr;
  rb.body_ = nullptr;
  std::erase(bodiesByDepth_, b);
  std::erase_if(bodies_, [&](const std::unique_ptr<BodyRec>& r) { return r.get() == b; });
  reclassifyAll_ = topologyDirty_ = orderDirty_ = true;
}

void PhysicsWorld::objectGone(Object& o) {
  for (Collider* c : o.getComponents<Collider>()) colliderDisabled(*c);
  for (Rigidbody* rb : o.getComponents<Rigidbody>()) rigidbodyDisabled(*rb);
}

// Building -------------------------------------------------------------------------------------------------------

PhysicsWorld::BodyRec* PhysicsWorld::ownerRecord(const Object& o) const {
  // Asked for every collider when colliders come or go: no list is built per ancestor.
  for (const Object* p = &o; p; p = p->parent())
    for (auto& c : p->components())
      if (detail::isA<Rigidbody>(*c) && static_cast<Rigidbody&>(*c).world_ == this)
        return static_cast<BodyRec*>(static_cast<Rigidbody&>(*c).record_);
  return nullptr;
}

btCollisionShape* PhysicsWorld::ensureShape(ColliderRec& r) {
  if (r.built && r.shape) return r.shape.get();
  const Collider& c = *r.collider;
  r.builtScale = c.transform().lossyScale();
  r.builtTrigger = c.isTrigger();
  r.builtParams = c.shapeParams();
  r.builtCenter = c.center();
  r.builtFriction = c.friction();
  r.builtRestitution = c.restitution();
  r.shape.reset(c.createShape(r.builtScale));
  r.shape->setUserPointer(&r);
  r.built = true;
  return r.shape.get();
}

void PhysicsWorld::checkChanges() {
  // Only colliders whose settings or pose changed since the last step: the rest of a level's scenery is not
  // looked at. Their poses are applied after the rebuilds (syncPoses), from the same list.
  looking_.swap(pending_);
  pending_.clear();
  for (ColliderRec* r : looking_) {
    r->pending = false;
    const bool settings = std::exchange(r->settingsChanged, false);
    if (!r->built) continue;
    const Collider& c = *r->collider;
    const bool changed = c.transform().lossyScale() != r->builtScale ||
                         (settings && (c.isTrigger() != r->builtTrigger || c.shapeParams() != r->builtParams ||
                                       c.center() != r->builtCenter || c.friction() != r->builtFriction ||
                                       c.restitution() != r->builtRestitution));
    if (!changed) continue;
    if (c.isTrigger() != r->builtTrigger) markFresh(*r);  // a trigger rides on its body, a solid joins it
    destroyOwnObject(*r);
    if (r->body) {
      r->body->dirty = true;
      if (r->shape) r->body->retired.push_back(std::move(r->shape));
    }
    r->shape.reset();
    r->built = false;
  }
  for (auto& b : bodies_) {
    const Rigidbody& rb = *b->rb;
    if (b->mass != rb.mass || b->kinematic != rb.isKinematic || b->gravity != rb.useGravity || b->drag != rb.drag ||
        b->angularDrag != rb.angularDrag || b->com != rb.centerOfMass || b->neverSleep != rb.neverSleep)
      b->dirty = true;
  }
}

void PhysicsWorld::classifyColliders() {
  // Which body each collider belongs to changes only for new colliders, a trigger flag that flipped, bodies that
  // came or went and objects moved to another parent: only the first two are looked at alone.
  auto classify = [&](ColliderRec* r) {
    r->fresh = false;
    const Collider& c = *r->collider;
    BodyRec* owner = ownerRecord(c.gameObject());
    BodyRec* body = !c.isTrigger() && !c.staticOnly() ? owner : nullptr;
    BodyRec* carrier = c.isTrigger() ? owner : nullptr;
    if (r->body != body) {
      destroyOwnObject(*r);
      if (BodyRec* old = r->body) {
        std::replace(old->children.begin(), old->children.end(), r, static_cast<ColliderRec*>(nullptr));
        if (r->shape) old->retired.push_back(std::move(r->shape));
        r->built = false;
        old->dirty = true;
      }
      r->body = body;
      if (body)
        body->dirty = true;
      else
        buildPass_ = true;  // out of a body: static or a trigger of its own again
    }
    if (r->carrier != carrier) {
      destroyOwnObject(*r);
      r->carrier = carrier;
    }
  };
  if (std::exchange(reclassifyAll_, false)) {
    for (auto& r : colliders_) classify(r.get());
    for (auto& b : bodies_) {
      int depth = 0;
      for (const Object* p = b->rb->gameObject().parent(); p; p = p->parent()) ++depth;
      b->depth = depth;
    }
    orderDirty_ = true;
  } else {
    for (ColliderRec* r : fresh_) classify(r);
  }
  fresh_.clear();
  topologyDirty_ = false;
}

void PhysicsWorld::removeFromWorld(BodyRec& b) {
  if (b.inWorld) dynamics_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsWorld::rebuildBody(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  const Transform& t = rb.transform();
  const Vec3 pos = t.position();
  const Quat rot = t.rotation();
  const Vec3 vel = rb.velocity(), ang = rb.angularVelocity();
  removeFromWorld(b);

  b.mass = rb.mass;
  b.kinematic = rb.isKinematic;
  b.gravity = rb.useGravity;
  b.drag = rb.drag;
  b.angularDrag = rb.angularDrag;
  b.com = rb.centerOfMass;
  b.neverSleep = rb.neverSleep;
  b.comOffset = rb.centerOfMass * t.lossyScale();

  // Bullet puts a body's origin at its centre of mass: the child shapes sit around it.
  auto compound = std::make_unique<btCompoundShape>(true);
  compound->setUserPointer(&b);
  b.children.clear();
  const Quat inv = glm::inverse(rot);
  float friction = 0, restitution = 0;
  for (auto& r : colliders_) {
    if (r->body != &b) continue;
    btCollisionShape* shape = ensureShape(*r);
    const Collider& c = *r->collider;
    const Transform& ct = c.transform();
    const Vec3 rel = inv * (ct.transformPoint(c.center()) - pos) - b.comOffset;
    compound->addChildShape(toBt(rel, glm::normalize(inv * ct.rotation())), shape);
    b.children.push_back(r.get());
    friction += c.friction();
    restitution += c.restitution();
  }
  const size_t n = b.children.size();

  const float mass = b.kinematic ? 0.0f : std::max(rb.mass, 1e-3f);
  btVector3 inertia(0, 0, 0);
  if (!b.kinematic) {
    if (n > 0)
      compound->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(1, 1, 1) * (0.1f * mass);
  }
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    b.body = std::make_unique<btRigidBody>(info);
  } else {
    b.body->setCollisionShape(compound.get());
    b.body->setMassProps(mass, inertia);
  }
  b.compound = std::move(compound);
  b.retired.clear();

  btRigidBody& body = *b.body;
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.setFriction(n ? friction / static_cast<float>(n) : 0.5f);
  body.setRestitution(n ? restitution / static_cast<float>(n) : 0.0f);
  body.setDamping(dragToDamping(rb.drag), dragToDamping(rb.angularDrag));
  const btTransform xf = toBt(pos + rot * b.comOffset, rot);
  if (b.kinematic) {
    // Kinematic bodies are moved through their motion state, which Bullet reads every step.
    if (!b.motion)
      b.motion = std::make_unique<btDefaultMotionState>(xf);
    else
      b.motion->setWorldTransform(xf);
    body.setMotionState(b.motion.get());
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    // Dynamic bodies are read directly: a motion state would show a pose interpolated a step behind.
    body.setMotionState(nullptr);
    body.setLinearVelocity(toBt(vel));
    body.setAngularVelocity(toBt(ang));
  }
  body.setCenterOfMassTransform(xf);
  body.setInterpolationWorldTransform(xf);
  body.updateInertiaTensor();
  int bodyFlags = body.getFlags();
  bodyFlags = b.gravity ? (bodyFlags & ~BT_DISABLE_WORLD_GRAVITY) : (bodyFlags | BT_DISABLE_WORLD_GRAVITY);
  body.setFlags(bodyFlags);
  // A sleeping kinematic body would stop taking its pose from the motion state.
  body.forceActivationState(b.kinematic || b.neverSleep ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0);
  body.setUserPointer(&rb.gameObject());
  body.setUserIndex2(kKindBody);
  dynamics_->addRigidBody(&body, b.kinematic ? kGroupKinematic : kGroupDynamic,
                          b.kinematic ? kMaskKinematic : kMaskDynamic);
  if (!b.gravity) body.setGravity(btVector3(0, 0, 0));
  b.inWorld = true;
  b.writtenPos = pos;
  b.writtenRot = rot;
  b.dirty = false;
  rb.body_ = &body;
}

void PhysicsWorld::buildOwnObject(ColliderRec& r) {
  btCollisionShape* shape = ensureShape(r);
  const Collider& c = *r.collider;
  const Transform& t = c.transform();
  r.ownPos = t.transformPoint(c.center());
  r.ownRot = t.rotation();
  r.ownVersion = t.poseVersion();
  const btTransform xf = toBt(r.ownPos, r.ownRot);
  if (c.isTrigger()) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(shape);
    obj->setWorldTransform(xf);
    obj->setCollisionFlags(obj->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    obj->setUserIndex2(kKindTrigger);
    if (r.carrier && r.carrier->body) obj->setIgnoreCollisionCheck(r.carrier->body.get(), true);
    r.own = std::move(obj);
    dynamics_->addCollisionObject(r.own.get(), kGroupTrigger, r.carrier ? kMaskRidingTrigger : kMaskTrigger);
    // Always awake, so pairs with sleeping bodies keep being checked.
    r.own->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
    info.m_startWorldTransform = xf;
    info.m_friction = c.friction();
    info.m_restitution = c.restitution();
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(xf);
    body->setUserIndex2(kKindStatic);
    btRigidBody* raw = body.get();
    r.own = std::move(body);
    dynamics_->addRigidBody(raw, kGroupStatic, kMaskStatic);
  }
  r.own->setUserPointer(&c.gameObject());
}

void PhysicsWorld::destroyOwnObject(ColliderRec& r) {
  if (!r.own) return;
  dynamics_->removeCollisionObject(r.own.get());
  r.own.reset();
  buildPass_ = true;  // static or trigger again at the next sync, unless it joins a body
}

void PhysicsWorld::sync() {
  checkChanges();
  if (topologyDirty_) classifyColliders();
  for (auto& b : bodies_)
    if (b->dirty) rebuildBody(*b);
  if (std::exchange(buildPass_, false))
    for (auto& r : colliders_)
      if (!r->body && !r->own) buildOwnObject(*r);
  if (orderDirty_) {
    bodiesByDepth_.clear();
    for (auto& b : bodies_) bodiesByDepth_.push_back(b.get());
    std::stable_sort(bodiesByDepth_.begin(), bodiesByDepth_.end(),
                     [](const BodyRec* x, const BodyRec* y) { return x->depth < y->depth; });
    orderDirty_ = false;
  }
  syncPoses();
}

void PhysicsWorld::syncNow() { sync(); }

// Stepping -------------------------------------------------------------------------------------------------------

void PhysicsWorld::syncPoses() {
  for (BodyRec* b : bodiesByDepth_) {
    if (!b->inWorld) continue;
    Rigidbody& rb = *b->rb;
    const Transform& t = rb.transform();
    const Vec3 pos = t.position();
    const Quat rot = t.rotation();
    if (b->kinematic) {
      b->motion->setWorldTransform(toBt(pos + rot * b->comOffset, rot));
    } else if (teleported(pos, rot, b->writtenPos, b->writtenRot)) {
      const btTransform xf = toBt(pos + rot * b->comOffset, rot);
      b->body->setCenterOfMassTransform(xf);
      b->body->setInterpolationWorldTransform(xf);
      b->body->activate(true);
      dynamics_->updateSingleAabb(b->body.get());
      b->writtenPos = pos;
      b->writtenRot = rot;
    }
    if (!b->kinematic && (rb.pendingForce_ != Vec3(0) || rb.pendingTorque_ != Vec3(0))) {
      b->body->applyCentralForce(toBt(rb.pendingForce_));
      b->body->applyTorque(toBt(rb.pendingTorque_));
      b->body->activate(true);
    }
    rb.pendingForce_ = rb.pendingTorque_ = Vec3(0);
  }
  for (ColliderRec* r : looking_) {
    if (!r) continue;  // left the world meanwhile
    const Collider& c = *r->collider;
    const Transform& t = c.transform();
    // Read even when unused: a pose that is read again reports its next change.
    const uint32_t version = t.poseVersion();
    if (!r->own) continue;
    if (version == r->ownVersion) continue;
    r->ownVersion = version;
    const Vec3 pos = t.transformPoint(c.center());
    const Quat rot = t.rotation();
    if (pos == r->ownPos && rot == r->ownRot) continue;
    r->own->setWorldTransform(toBt(pos, rot));
    dynamics_->updateSingleAabb(r->own.get());
    r->ownPos = pos;
    r->ownRot = rot;
  }
}

void PhysicsWorld::step(double dt) {
  sync();
  // Exactly one Bullet step of the engine's fixed time, so every step reports its own triggers.
  boundsBehind_ = false;  // the step refreshes every active body's bounds before it looks at them
  const auto t0 = std::chrono::steady_clock::now();
  dynamics_->stepSimulation(static_cast<btScalar>(dt), 1, static_cast<btScalar>(dt));
  bulletSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  ++steps_;
  writeBack();
  reportTriggers();
}

void PhysicsWorld::refreshMovedBounds() {
  for (BodyRec* b : bodiesByDepth_)
    if (b->inWorld && !b->kinematic && b->body->isActive()) dynamics_->updateSingleAabb(b->body.get());
  boundsBehind_ = false;
}

void PhysicsWorld::writeBack() {
  for (BodyRec* b : bodiesByDepth_) {
    if (!b->inWorld || b->kinematic || !b->body->isActive()) continue;
    // Bullet refreshes bounds before it moves bodies: a ray before the next step refreshes the moved ones first.
    boundsBehind_ = true;
    const btTransform& xf = b->body->getWorldTransform();
    const Quat rot = glm::normalize(toQuat(xf.getRotation()));
    const Vec3 pos = toVec3(xf.getOrigin()) - rot * b->comOffset;
    Transform& t = b->rb->transform();
    t.setPosition(pos);
    t.setRotation(rot);
    b->writtenPos = pos;
    b->writtenRot = rot;
  }
}

// Triggers -------------------------------------------------------------------------------------------------------

PhysicsWorld::ColliderRec* PhysicsWorld::colliderAt(const btCollisionObject* o, int childIndex) const {
  void* rec = o->getCollisionShape()->getUserPointer();
  switch (o->getUserIndex2()) {
    case kKindBody: {
      const auto* b = static_cast<const BodyRec*>(rec);
      if (!b) return nullptr;
      const int n = static_cast<int>(b->children.size());
      if (childIndex < 0 || childIndex >= n) childIndex = n == 1 ? 0 : -1;
      return childIndex >= 0 ? b->children[static_cast<size_t>(childIndex)] : nullptr;
    }
    case kKindStatic:
    case kKindTrigger: return static_cast<ColliderRec*>(rec);
    default: return nullptr;
  }
}

void PhysicsWorld::reportTriggers() {
  // Member buffers, cleared and refilled each step (a step never runs inside another): no allocation per step.
  std::vector<Pair>& now = nowPairs_;
  std::vector<Pair>& entered = enteredPairs_;
  std::vector<Pair>& stayed = stayedPairs_;
  std::vector<Pair>& exited = exitedPairs_;
  now.clear();
  entered.clear();
  stayed.clear();
  exited.clear();
  btDispatcher& dispatcher = *dynamics_->getDispatcher();
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* a = m.getBody0();
    const btCollisionObject* b = m.getBody1();
    const bool triggerA = a->getUserIndex2() == kKindTrigger, triggerB = b->getUserIndex2() == kKindTrigger;
    if (triggerA == triggerB) continue;  // an ordinary contact, or two volumes
    ColliderRec* trigger = colliderAt(triggerA ? a : b, -1);
    if (!trigger) continue;
    // Bullet keeps manifolds without points (bounds overlap, shapes apart) and points just outside; only a
    // penetrating point is a touch. A compound body has a manifold per child shape: key by child collider.
    for (int j = 0, np = m.getNumContacts(); j < np; ++j) {
      const btManifoldPoint& pt = m.getContactPoint(j);
      if (pt.getDistance() >= 0) continue;
      ColliderRec* other = colliderAt(triggerA ? b : a, triggerA ? pt.m_index1 : pt.m_index0);
      if (!other) continue;
      now.push_back(
          {trigger->serial, other->serial, Ref<Collider>(trigger->collider), Ref<Collider>(other->collider), false});
    }
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());

  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < now.size()) {
    if (j == now.size() || (i < pairs_.size() && pairs_[i] < now[j])) {
      exited.push_back(pairs_[i++]);
    } else if (i == pairs_.size() || now[j] < pairs_[i]) {
      entered.push_back(now[j++]);
    } else {
      now[j].announced = pairs_[i].announced;
      stayed.push_back(now[j]);
      ++i;
      ++j;
    }
  }
  pairs_.swap(now);  // `now` keeps the old pairs' buffer for the next step

  // Callbacks may deactivate or destroy objects, which drops pairs (with their exits) at once: look each pair
  // up again before reporting it.
  auto live = [&](const Pair& p) -> Pair* {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
    return it != pairs_.end() && *it == p ? &*it : nullptr;
  };
  for (const Pair& p : entered) {
    Pair* cur = live(p);
    if (!cur) continue;
    cur->announced = true;
    deliver(p, TriggerEvent::Enter);
  }
  for (const Pair& p : stayed) {
    Pair* cur = live(p);
    if (!cur) continue;
    const bool first = !cur->announced;
    cur->announced = true;
    deliver(p, first ? TriggerEvent::Enter : TriggerEvent::Stay);
  }
  for (const Pair& p : exited)
    if (p.announced) deliver(p, TriggerEvent::Exit);
}

void PhysicsWorld::dropPairsOf(uint64_t serial) {
  std::vector<Pair> gone;
  std::erase_if(pairs_, [&](const Pair& p) {
    if (p.trigger != serial && p.other != serial) return false;
    gone.push_back(p);
    return true;
  });
  for (const Pair& p : gone)
    if (p.announced) deliver(p, TriggerEvent::Exit);
}

void PhysicsWorld::deliver(const Pair& p, TriggerEvent e) {
  if (Collider* t = p.triggerRef.get())
    if (Collider* o = p.otherRef.get()) deliverTo(*t, *o, e);
  if (Collider* t = p.triggerRef.get())
    if (Collider* o = p.otherRef.get()) deliverTo(*o, *t, e);
}

void PhysicsWorld::deliverTo(Collider& to, Collider& other, TriggerEvent e) {
  // A buffer per nesting level (a callback can make a collider leave, which delivers exits at once), kept from
  // step to step: a body staying in a volume costs no allocation.
  if (deliveryDepth_ == deliveryBuffers_.size()) deliveryBuffers_.emplace_back();
  std::vector<Component*>& found = deliveryBuffers_[deliveryDepth_].first;
  std::vector<Ref<Component>>& targets = deliveryBuffers_[deliveryDepth_].second;
  ++deliveryDepth_;
  found.clear();
  targets.clear();
  auto collect = [&](const Object& obj) {
    if (obj.destroyed() || !obj.activeInHierarchy()) return;
    obj.appendComponents(found);
  };
  const Object& own = to.gameObject();
  collect(own);
  if (Rigidbody* rb = to.attachedRigidbody(); rb && &rb->gameObject() != &own) collect(rb->gameObject());
  for (Component* c : found) targets.emplace_back(c);
  const Ref<Collider> otherRef(&other);
  struct Leave {
    size_t& depth;
    ~Leave() { --depth; }
  } leave{deliveryDepth_};
  for (size_t k = 0; k < targets.size(); ++k) {
    Component* c = targets[k].get();
    Collider* arg = otherRef.get();
    if (!c || !arg || !c->gameObject().activeInHierarchy()) continue;
    switch (e) {
      case TriggerEvent::Enter: engine_.guarded(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*arg); }); break;
      case TriggerEvent::Stay: engine_.guarded(*c, "OnTriggerStay", [&] { c->OnTriggerStay(*arg); }); break;
      case TriggerEvent::Exit: engine_.guarded(*c, "OnTriggerExit", [&] { c->OnTriggerExit(*arg); }); break;
    }
  }
}

// Ray casts ------------------------------------------------------------------------------------------------------

namespace {

// What a ray or a sweep reports of the collider it met (the body it moves with, if any).
template <class Rec>
RaycastHit hitOn(const Rec& rec, float distance, const Vec3& point, const Vec3& normal) {
  RaycastHit h;
  h.collider = rec.collider;
  h.rigidbody = rec.body ? rec.body->rb : rec.carrier ? rec.carrier->rb : nullptr;
  h.object = &h.collider->gameObject();
  h.distance = distance;
  h.point = point;
  h.normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0);
  return h;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) {
  if (topologyDirty_) sync();
  if (boundsBehind_) refreshMovedBounds();  // so the ray sees bodies where they are
  const float len = glm::length(direction);
  if (!(len > 1e-9f) || !(maxDistance > 0)) return std::nullopt;
  const Vec3 dir = direction / len;
  const float reach = std::min(maxDistance, 1e5f);
  const btVector3 from = toBt(origin), to = toBt(origin + dir * reach);

  struct Closest : btCollisionWorld::RayResultCallback {
    const PhysicsWorld* world = nullptr;
    uint32_t mask = 0;
    bool triggers = false;
    ColliderRec* hit = nullptr;
    btVector3 normal{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const int kind = o->getUserIndex2();
      if (kind == kKindNone || (kind == kKindTrigger && !triggers)) return false;
      if (kind == kKindBody) return true;  // its children are checked one by one
      const auto* r = static_cast<const ColliderRec*>(o->getCollisionShape()->getUserPointer());
      return r && layerIn(mask, r->collider->gameObject().layer);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      // A compound reports the child it hit as the "triangle index".
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      ColliderRec* rec = world->colliderAt(r.m_collisionObject, child);
      if (!rec || !layerIn(mask, rec->collider->gameObject().layer)) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      hit = rec;
      normal = normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return r.m_hitFraction;
    }
  } cb;
  cb.world = this;
  cb.mask = layerMask;
  cb.triggers = hitTriggers;
  dynamics_->rayTest(from, to, cb);
  if (!cb.hit) return std::nullopt;

  const float distance = cb.m_closestHitFraction * reach;
  return hitOn(*cb.hit, distance, origin + dir * distance, toVec3(cb.normal));
}

std::optional<RaycastHit> PhysicsWorld::boxcast(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation,
                                                const Vec3& direction, float maxDistance, uint32_t layerMask,
                                                const std::function<bool(const Object&)>& accept) {
  if (topologyDirty_) sync();
  if (boundsBehind_) refreshMovedBounds();
  const float len = glm::length(direction);
  if (!(len > 1e-9f) || !(maxDistance > 0)) return std::nullopt;
  const Vec3 dir = direction / len;
  const float reach = std::min(maxDistance, 1e5f);
  const btBoxShape box(toBt(glm::max(halfExtents, Vec3(1e-3f))));
  const btTransform from = toBt(centre, rotation), to = toBt(centre + dir * reach, rotation);

  struct Closest : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld* world = nullptr;
    uint32_t mask = 0;
    const std::function<bool(const Object&)>* accept = nullptr;
    ColliderRec* hit = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    bool takes(const ColliderRec* r) const {
      if (!r || !layerIn(mask, r->collider->gameObject().layer)) return false;
      return !*accept || (*accept)(r->collider->gameObject());
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const int kind = o->getUserIndex2();
      if (kind == kKindBody) {
        // A body none of whose colliders would count is not swept against at all; the others child by child.
        const auto* b = static_cast<const BodyRec*>(o->getCollisionShape()->getUserPointer());
        return b &&
               std::any_of(b->children.begin(), b->children.end(), [this](const ColliderRec* c) { return takes(c); });
      }
      if (kind != kKindStatic) return false;
      // Refused statics (the ground, buildings) never reach the narrow phase: that is what keeps the sweep cheap.
      return takes(static_cast<const ColliderRec*>(o->getCollisionShape()->getUserPointer()));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      ColliderRec* rec = world->colliderAt(r.m_hitCollisionObject, child);
      if (!takes(rec)) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      hit = rec;
      point = r.m_hitPointLocal;
      normal = normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return r.m_hitFraction;
    }
  } cb;
  cb.world = this;
  cb.mask = layerMask;
  cb.accept = &accept;
  dynamics_->convexSweepTest(&box, from, to, cb);
  if (!cb.hit) return std::nullopt;

  return hitOn(*cb.hit, cb.m_closestHitFraction * reach, toVec3(cb.point), toVec3(cb.normal));
}

// Attachments ----------------------------------------------------------------------------------------------------

PhysicsWorld::AttachmentId PhysicsWorld::attachAction(Rigidbody& owner, std::unique_ptr<btActionInterface> action) {
  if (owner.world_ != this || !action) return 0;
  auto* b = static_cast<BodyRec*>(owner.record_);
  if (!b->body) return 0;
  dynamics_->addAction(action.get());
  const AttachmentId id = nextAttachment_++;
  attachments_.push_back({id, b, nullptr, std::move(action), nullptr});
  return id;
}

PhysicsWorld::AttachmentId PhysicsWorld::attachJoint(Rigidbody& a, Rigidbody& b,
                                                     std::unique_ptr<btTypedConstraint> joint,
                                                     bool disableCollisionsBetween) {
  if (a.world_ != this || b.world_ != this || !joint) return 0;
  auto* ra = static_cast<BodyRec*>(a.record_);
  auto* rb = static_cast<BodyRec*>(b.record_);
  if (!ra->body || !rb->body) return 0;
  dynamics_->addConstraint(joint.get(), disableCollisionsBetween);
  const AttachmentId id = nextAttachment_++;
  attachments_.push_back({id, ra, rb, nullptr, std::move(joint)});
  return id;
}

btActionInterface* PhysicsWorld::action(AttachmentId id) const {
  for (const auto& a : attachments_)
    if (a.id == id) return a.action.get();
  return nullptr;
}

btTypedConstraint* PhysicsWorld::joint(AttachmentId id) const {
  for (const auto& a : attachments_)
    if (a.id == id) return a.joint.get();
  return nullptr;
}

void PhysicsWorld::detach(AttachmentId id) {
  for (auto it = attachments_.begin(); it != attachments_.end(); ++it) {
    if (it->id != id) continue;
    if (it->joint) dynamics_->removeConstraint(it->joint.get());
    if (it->action) dynamics_->removeAction(it->action.get());
    attachments_.erase(it);
    return;
  }
}

void PhysicsWorld::detachAllOf(BodyRec& b) {
  std::vector<AttachmentId> ids;
  for (const auto& a : attachments_)
    if (a.a == &b || a.b == &b) ids.push_back(a.id);
  for (AttachmentId id : ids) detach(id);
}

}  // namespace wh
