#pragma once
// The Bullet world behind the engine's physics. Construct it with the engine (it attaches itself with
// Engine::setPhysics and detaches when destroyed; it must not outlive the engine). Each fixed step:
//   1. bodies and shapes are (re)built for components added or changed since the last step, and transforms
//      set by game code are taken over (kinematic bodies move, dynamic bodies teleport, static ones follow);
//   2. one Bullet step of exactly the fixed time;
//   3. dynamic bodies write their pose back to their objects' transforms;
//   4. trigger callbacks: OnTriggerEnter for pairs that began touching, OnTriggerStay for pairs still touching,
//      OnTriggerExit for pairs that stopped. A pair is one trigger collider and one other collider, counted once
//      per step, and only with a real contact (penetration). Callbacks go to the components of both colliders'
//      objects (and of their Rigidbody's object when that is another one), active objects only.
// A collider or body that is deactivated, disabled or destroyed leaves its volumes at once with an exit.
// Every Bullet collision object carries its scene Object as user pointer.
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

class btDiscreteDynamicsWorld;
class btActionInterface;
class btTypedConstraint;
class btCollisionObject;
class btCollisionShape;

namespace wh {

class Collider;
class Rigidbody;

/// Ray masks: bit n selects objects whose `layer` is n.
constexpr uint32_t kAllLayers = 0xffffffffu;
/// The layer that default ray casts leave out.
constexpr int kIgnoreRaycastLayer = 2;
/// Every layer but kIgnoreRaycastLayer.
constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

/// What a ray cast hit.
struct RaycastHit {
  Collider* collider = nullptr;    ///< the collider hit
  Rigidbody* rigidbody = nullptr;  ///< its body, or null for a static collider
  Object* object = nullptr;        ///< the collider's object (its tag is the hit's tag)
  Vec3 point{0, 0, 0};             ///< world point of the hit
  Vec3 normal{0, 0, 0};            ///< surface normal there, unit length
  float distance = 0;              ///< from the ray's origin
};

/// The physics world of one engine, on Bullet.
class PhysicsWorld final : public PhysicsHook {
 public:
  /// Creates the world, attaches it to `engine` and takes in the colliders and bodies already there.
  explicit PhysicsWorld(Engine& engine);
  /// Detaches from the engine; components stay and can join another world.
  ~PhysicsWorld() override;
  /// One world per engine: not copyable.
  PhysicsWorld(const PhysicsWorld&) = delete;
  /// Not assignable.
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The world attached to an engine, or null.
  static PhysicsWorld* of(const Engine& engine);
  /// The Rigidbody a collider on `o` would belong to: on `o` or its nearest ancestor (enabled, active).
  static Rigidbody* ownerBody(const Object& o);

  /// PhysicsHook: one fixed step with its trigger callbacks.
  void step(double dt) override;
  /// PhysicsHook: the object's colliders and body leave the world (exits are reported now).
  void objectGone(Object& o) override;
  /// PhysicsHook: the colliders of `o` get another look at the next step.
  void poseChanged(Object& o) override;
  void hierarchyChanged(Object& o) override;

  /// Gravity in m/s², (0, -9.81, 0) by default.
  Vec3 gravity() const;
  /// Changes gravity for every body that uses it.
  void setGravity(const Vec3& g);

  /// Closest hit along a ray, among colliders whose object's layer is in `layerMask`; trigger volumes only
  /// when `hitTriggers`. A ray that starts inside a shape does not hit that shape.
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    uint32_t layerMask = kDefaultRaycastLayers, bool hitTriggers = false);

  /// Closest hit of a box (half extents `halfExtents`, turned by `rotation`, centred at `centre`) moved along
  /// `direction` by at most `maxDistance`, among solid colliders whose object's layer is in `layerMask` and that
  /// `accept` takes (every one when empty; colliders it refuses are passed through, not hit). `distance` is how far
  /// the box moved before it touched.
  std::optional<RaycastHit> boxcast(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation,
                                    const Vec3& direction, float maxDistance,
                                    uint32_t layerMask = kDefaultRaycastLayers,
                                    const std::function<bool(const Object&)>& accept = {});

  /// Applies added, removed and changed components and transforms now instead of at the next step.
  void syncNow();
  /// Number of steps run.
  uint64_t stepCount() const { return steps_; }
  /// The Bullet world, for extensions (vehicles, joints).
  btDiscreteDynamicsWorld& bullet() { return *dynamics_; }
  /// Seconds spent inside Bullet's own step so far (benchmarks compare it with the whole frame).
  double bulletSeconds() const { return bulletSeconds_; }

  /// Attachments: Bullet actions (a vehicle) and joints that live as long as the bodies they use. The world
  /// owns them and removes them when a body they use leaves the world; their id then reads empty.
  using AttachmentId = uint64_t;
  /// Adds an action bound to a built body (0 if the body is not built).
  AttachmentId attachAction(Rigidbody& owner, std::unique_ptr<btActionInterface> action);
  /// Adds a joint between two built bodies (0 if either is not built).
  AttachmentId attachJoint(Rigidbody& a, Rigidbody& b, std::unique_ptr<btTypedConstraint> joint,
                           bool disableCollisionsBetween = true);
  /// The action of an id, or null once it has gone.
  btActionInterface* action(AttachmentId id) const;
  /// The joint of an id, or null once it has gone.
  btTypedConstraint* joint(AttachmentId id) const;
  /// Removes and deletes an attachment (no-op for an empty id).
  void detach(AttachmentId id);

  // Called by Collider and Rigidbody.
  /// A collider joins (from Collider::OnEnable).
  void colliderEnabled(Collider& c);
  /// A collider leaves, with exits from its volumes.
  void colliderDisabled(Collider& c);
  /// A collider's settings changed (from its setters).
  void colliderChanged(Collider& c);
  /// A body joins (from Rigidbody::OnEnable).
  void rigidbodyEnabled(Rigidbody& rb);
  /// A body leaves, with its joints and actions.
  void rigidbodyDisabled(Rigidbody& rb);

 private:
  struct ColliderRec;
  struct BodyRec;
  struct Pair;
  struct Attachment;
  struct Bullet;
  enum class TriggerEvent { Enter, Stay, Exit };

  void sync();
  void checkChanges();
  void markPending(ColliderRec& r);
  void markFresh(ColliderRec& r);
  void classifyColliders();
  void rebuildBody(BodyRec& b);
  btCollisionShape* ensureShape(ColliderRec& c);
  void removeFromWorld(BodyRec& b);
  void buildOwnObject(ColliderRec& c);
  void destroyOwnObject(ColliderRec& c);
  void syncPoses();
  void writeBack();
  void refreshMovedBounds();  // bounds of the bodies the last step moved
  void reportTriggers();
  void dropPairsOf(uint64_t colliderSerial);
  void deliver(const Pair& p, TriggerEvent e);
  void deliverTo(Collider& to, Collider& other, TriggerEvent e);
  void detachAllOf(BodyRec& b);
  BodyRec* ownerRecord(const Object& o) const;
  ColliderRec* colliderAt(const btCollisionObject* o, int childIndex) const;

  Engine& engine_;
  std::unique_ptr<Bullet> bt_;
  btDiscreteDynamicsWorld* dynamics_ = nullptr;
  double bulletSeconds_ = 0;
  std::vector<std::unique_ptr<ColliderRec>> colliders_;                    // in registration order
  std::vector<std::unique_ptr<BodyRec>> bodies_;                           // in registration order
  std::vector<BodyRec*> bodiesByDepth_;                                    // parents before children
  std::vector<Pair> nowPairs_, enteredPairs_, stayedPairs_, exitedPairs_;  ///< reportTriggers' scratch buffers
  // By nesting depth; a deque, so a deeper level's new buffer leaves the outer ones where they are.
  std::deque<std::pair<std::vector<Component*>, std::vector<Ref<Component>>>> deliveryBuffers_;
  size_t deliveryDepth_ = 0;
  std::vector<Pair> pairs_;  // touching trigger pairs, sorted by serials
  std::vector<Attachment> attachments_;
  std::vector<ColliderRec*> pending_;  // colliders to look at next step (settings or pose changed)
  std::vector<ColliderRec*> fresh_;    // colliders whose body and carrier are still to be found
  std::vector<ColliderRec*> looking_;  // this step's share of them; null where one left the world meanwhile
  uint64_t nextSerial_ = 1;
  uint64_t nextAttachment_ = 1;
  uint64_t steps_ = 0;
  bool topologyDirty_ = false;  // colliders or bodies were added or removed
  bool orderDirty_ = false;     // bodiesByDepth_ needs a rebuild
  bool reclassifyAll_ = false;  // bodies came or went, or a subtree moved: every collider's body is in question
  bool buildPass_ = false;      // some collider may have neither a body nor an object of its own
  bool boundsBehind_ = false;   // bodies moved since Bullet last refreshed their bounds
};

}  // namespace wh
