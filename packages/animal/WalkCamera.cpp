/*
 * Draws a third-person view of an animal on a camera of its own, above the camera that would
 * otherwise show. Each frame it finds the camera below, asks whether that one's chase camera
 * follows an animal, and computes either a follow pose or the lower camera's pose. A change of
 * subject blends from the last drawn view. Once no animal is followed and the blend is over, it
 * switches its own camera off and the lower one shows again.
 */
#include "packages/animal/WalkCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/animal/AnimalLocomotion.h"
#include "packages/vehicle/ChaseCamera.h"

namespace wh::animal {

namespace {

float approachAngle(float from, float to, float t) {
  // Takes the short way round: from 350 to 10 degrees the delta is 20, so t = 0.5 gives 360.
  const float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  return from + delta * t;
}

bool within(const Object& o, const Object& root) {
  for (const Object* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// The animal a chase camera follows in third person, if it follows one.
Object* animalFollowedBy(const Camera& c) {
  auto* chase = c.gameObject().getComponent<vehicle::ChaseCamera>();
  // A disabled chase camera or another of its views yields no animal, which hands the picture back
  // to the camera below.
  if (!chase || !chase->enabled() || chase->view() != vehicle::ChaseCamera::View::ThirdPerson) return nullptr;
  Object* t = chase->target.get();
  return t && t->activeInHierarchy() && t->getComponent<AnimalLocomotion>() ? t : nullptr;
}

}  // namespace

// For a walker 2 m long and 1.6 m high the eye is 3.8 m behind and 2.7 m up, looking at a point
// 1.2 m ahead and 0.96 m up.
void WalkCamera::idealView(const Object& animal, float yawDegrees, Vec3& eye, Vec3& lookAt) {
  const auto* walker = animal.getComponent<AnimalLocomotion>();
  const float length = walker ? 2 * walker->body.halfLength : 2.0f;
  const float height = walker ? walker->body.height : 1.5f;
  const Vec3 at = animal.transform().position();
  const float yaw = glm::radians(yawDegrees);
  const Vec3 ahead(std::sin(yaw), 0, std::cos(yaw));
  // Far enough back to hold the whole animal and high enough to see over it down the way it walks.
  eye = at - ahead * (length + 1.8f) + Vec3(0, height + 1.1f, 0);
  lookAt = at + ahead * (0.6f * length) + Vec3(0, 0.6f * height, 0);
}

float WalkCamera::clearReach(const Object& animal, const Vec3& from, const Vec3& to) const {
  const Vec3 out = to - from;
  const float full = glm::length(out);
  auto* world = PhysicsWorld::of(engine());
  if (!world || full <= 0) return full;
  const Object* self = &animal;
  // The animal and its child objects are skipped; otherwise the cast, which starts at its
  // shoulders, could stop on its own collider.
  const auto hit = world->boxcast(from, Vec3(0.25f), identityQuat(), out / full, full, kDefaultRaycastLayers,
                                  [self](const Object& o) { return !within(o, *self); });
  return hit ? std::max(hit->distance - margin, 0.0f) : full;
}

Camera* WalkCamera::below(const Camera* mine) const {
  Camera* best = nullptr;
  // Picks the greatest depth under this camera's own; on a tie the later one found wins.
  for (Camera* c : engine().findObjectsOfType<Camera>())
    if (c != mine && c->enabled() && (!mine || c->depth < mine->depth) && (!best || c->depth >= best->depth)) best = c;
  return best;
}

WalkCamera::Pose WalkCamera::followPose(const Object& animal, float dt) {
  yaw_ = approachAngle(yaw_, animal.transform().yaw(), 1 - std::exp(-rotationDamping * dt));
  Vec3 eye, look;
  idealView(animal, yaw_, eye, look);
  const auto* walker = animal.getComponent<AnimalLocomotion>();
  const float height = walker ? walker->body.height : 1.5f;
  const float halfLength = walker ? walker->body.halfLength : 1.0f;
  // What stands between the animal and the view pulls the view in (never into the animal itself): at once when
  // something comes between, easing back out once it has gone. A post or a trunk in the way is looked over: the
  // view rises while a higher line reaches farther than the usual one.
  const Vec3 shoulders = animal.transform().position() + Vec3(0, 0.8f * height, 0);
  const float rise = height + 2.0f;
  const float low = clearReach(animal, shoulders, eye), high = clearReach(animal, shoulders, eye + Vec3(0, rise, 0));
  const float lowFull = glm::length(eye - shoulders);
  // Rises only when the usual line is cut below 70% of its length and the higher line gains over
  // half a metre, so a wall that blocks both does not lift the view.
  const bool lift = low < 0.7f * lowFull && high > low + 0.5f;
  lift_ += ((lift ? 1.0f : 0.0f) - lift_) * (1 - std::exp(-3 * dt));
  const Vec3 out = eye + Vec3(0, rise * lift_, 0) - shoulders;
  const float full = glm::length(out);
  // The lower limit keeps the eye at least half a metre beyond the body's half length, even when
  // something stands closer.
  const float wanted = std::max(std::min(clearReach(animal, shoulders, shoulders + out), full), halfLength + 0.5f);
  // A negative reach marks a new subject and takes the wanted distance without easing.
  if (reach_ < 0 || wanted < reach_)
    reach_ = wanted;
  else
    reach_ += (wanted - reach_) * (1 - std::exp(-2 * dt));
  Pose p;
  // Capped at the full distance, since an eased reach from earlier frames may exceed the present
  // one.
  p.position = shoulders + out / std::max(full, 1e-4f) * std::min(reach_, full);
  p.rotation = lookRotation(look - p.position, Vec3(0, 1, 0));
  return p;
}

void WalkCamera::LateUpdate() {
  Camera* mine = gameObject().getComponent<Camera>();
  const float dt = static_cast<float>(engine().time().deltaTime);
  Camera* under = below(mine);
  Object* animal = under ? animalFollowedBy(*under) : nullptr;
  const Pose underPose = under ? Pose{under->transform().position(), under->transform().rotation()} : last_;
  // The first frame adopts the lower view as it stands, with the blend already finished.
  if (!started_) {
    started_ = true;
    lastBelow_ = underPose;
    last_ = underPose;
    blend_ = 1;
  } else if (animal != subject_.get()) {
    // A hand-over: move on from the view drawn last frame.
    from_ = mine && mine->enabled() ? last_ : lastBelow_;
    blend_ = 0;
  }
  // Smoothing left from another animal would swing the view across, so yaw, reach and lift start
  // afresh.
  if (animal && animal != subject_.get()) {
    yaw_ = animal->transform().yaw();
    reach_ = -1;
    lift_ = 0;
  }
  subject_ = animal;
  lastBelow_ = underPose;

  Pose goal = animal ? followPose(*animal, dt) : underPose;
  if (blend_ < 1) {
    blend_ = std::min(1.0f, blend_ + (blendSeconds > 0 ? dt / blendSeconds : 1.0f));
    // Smoothstep starts and ends gently: a quarter of the way through, the weight is about 0.16.
    const float s = blend_ * blend_ * (3 - 2 * blend_);
    goal.position = glm::mix(from_.position, goal.position, s);
    goal.rotation = glm::slerp(from_.rotation, goal.rotation, s);
  }
  last_ = goal;
  // Stays on while blending back after the animal is gone, so the return is drawn too.
  const bool shown = animal || blend_ < 1;
  if (!mine) return;
  if (mine->enabled() != shown) mine->setEnabled(shown);
  if (!shown) return;
  // Copying the lens and background keeps the picture from jumping when one camera takes over from
  // the other.
  if (under) {
    mine->fieldOfView = under->fieldOfView;
    mine->nearClipPlane = under->nearClipPlane;
    mine->farClipPlane = under->farClipPlane;
    mine->backgroundColor = under->backgroundColor;
  }
  transform().setPosition(goal.position);
  transform().setRotation(goal.rotation);
}

}  // namespace wh::animal
