#include "game/vehicle/ReversingKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/PrefKeys.h"
#include "game/play/GameControllerScript.h"
#include "game/vehicle/ParkingSensor.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/PathPrediction.h"
#include "packages/vehicle/Trailer.h"

namespace wh {

namespace {

constexpr float kBackingSpeed = 0.3f;  // m/s backwards that counts as backing without the reverse gear
constexpr float kTopViewHeight = 30;   // metres above the bay: a 12 m bay and a truck with trailer fit
constexpr float kBayReach = 25;        // metres before the bay's mouth at which the meter starts counting

// The rear end of a body: the far back of its box collider (on itself or its named child) in its own frame.
bool rearOf(const Object& body, const char* boxChild, float& rearZ, float& top) {
  const Object* box = body.findChild(boxChild);
  const BoxCollider* c = box ? box->getComponent<BoxCollider>() : nullptr;
  if (!c) return false;
  const Vec3 at = vehicle::positionIn(*box, body) + c->center();
  rearZ = at.z - c->size().z / 2;
  top = at.y + c->size().y / 2;
  return true;
}

}  // namespace

vehicle::Trailer* ReversingKit::hitchedTrailer(const Object& truck) {
  // The trailer is the truck's child "Trailer"; the one found last time stands while it still is.
  vehicle::Trailer* t = trailer_.get();
  const Object* o = t ? &t->gameObject() : nullptr;
  if (!o || o->parent() != &truck || o->name() != "Trailer") {
    o = truck.findChild("Trailer");
    t = o ? o->getComponent<vehicle::Trailer>() : nullptr;
    trailer_ = Ref<vehicle::Trailer>(t);
  }
  return t && t->hitched() ? t : nullptr;
}

void ReversingKit::Start() {
  if (Object* root = guideRoot.get()) guides_.build(engine(), *root);
  if (topCamera) topCamera->gameObject().setActive(false);
  topView_ = false;
}

void ReversingKit::toggleRearView() {
  rearPinned_ = !rearPinned_;
  engine().log().write(rearPinned_ ? "Reversing kit: rear view on" : "Reversing kit: rear view only while backing");
}

void ReversingKit::toggleTopView() {
  topView_ = !topView_;
  showTopCamera(topView_);
  engine().log().write(topView_ ? "Reversing kit: top view of the bay" : "Reversing kit: back to the chase camera");
}

void ReversingKit::switchAids() { prefs::KitAids.set(prefs::KitAids.get() == 0 ? 1 : 0); }

void ReversingKit::switchRearView() { prefs::KitRearView.set(prefs::KitRearView.get() == 0 ? 1 : 0); }

void ReversingKit::findVehicle() {
  GameControllerScript* gc = controller.get();
  vehicle::CarController* car = gc ? gc->carController.get() : nullptr;
  Object* truck = car ? &car->gameObject() : nullptr;
  vehicle::Trailer* trailer = truck ? hitchedTrailer(*truck) : nullptr;
  Object* rear = trailer ? &trailer->gameObject() : truck;
  if (truck == truck_.get() && rear == rearBody_.get()) return;
  truck_ = ObjectRef(truck);
  rearBody_ = ObjectRef(rear);
  rearZ_ = -3;
  rearTop_ = 2;
  if (rear) rearOf(*rear, trailer ? "TrailerBody" : "Body", rearZ_, rearTop_);
  groundY_ = car && !car->wheels.empty() ? -car->wheels.front().radius : -0.5f;
}

void ReversingKit::LateUpdate() {
  findVehicle();
  GameControllerScript* gc = controller.get();
  vehicle::CarController* car = gc ? gc->carController.get() : nullptr;
  const Object* followed = follow.get();
  const bool driving = car && truck_ && (!followed || followed->activeInHierarchy());
  if (Object* c = controls.get(); c && c->activeSelf() != driving) c->setActive(driving);
  // Only the player turns the top view off. While the driving controls are away (a pause, a dialog, a cutscene,
  // the animal's walk) its camera gives way, and it comes back with them.
  if (Camera* c = topCamera.get(); c && c->gameObject().activeSelf() != (topView_ && driving))
    showTopCamera(topView_ && driving);

  reversing_ = driving && (car->gear() < 0 || car->forwardSpeed() < -kBackingSpeed);
  // The switches store 0 for on, so a save without them has the kit on. They matter only while backing, so they
  // are read only then (the store itself is asked for every frame: without one the kit fails as it always did).
  const Store& store = Engine::current().store();
  const bool aidsOn = driving && reversing_ && prefs::KitAids.get(store) == 0;

  const float before = interval_;
  distance_.reset();
  if (aidsOn) {
    vehicle::Trailer* trailer = hitchedTrailer(*truck_);
    const vehicle::PathGeometry g = vehicle::pathGeometryOf(*car, trailer);
    const vehicle::PredictedPath path =
        vehicle::predictPath(g, car->steerAngle(), trailer ? trailer->articulation() : 0, -guideLength,
                             guideLength / kit::PathGuides::kStrips);
    guides_.show(path, g, truck_->transform(), groundUnder(g.rearAxleZ) + 0.03f);
    distance_ = measure(rearBody_->transform(), rearZ_);
  } else {
    guides_.hide();
  }
  interval_ = distance_ ? parking::beepInterval(*distance_) : 0.0f;
  if (before <= 0 && interval_ > 0) sinceBeep_ = interval_;  // the first beep comes at once
  beep(static_cast<float>(engine().time().deltaTime));

  if (Object* m = meter.get()) {
    if (m->activeSelf() != distance_.has_value()) m->setActive(distance_.has_value());
    if (distance_ && meterValue) {
      char text[16];
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(*distance_));
      meterValue->text = text;
    }
  }

  // From above the truck and the bay are in view already; an inset would cover them.
  insetShown_ =
      driving && rearCamera && !topView_ && (rearPinned_ || (reversing_ && prefs::KitRearView.get(store) == 0));
  if (insetShown_) place();
  if (topView_ && driving) placeTopCamera();
}

void ReversingKit::OnDisable() {
  guides_.hide();
  insetShown_ = false;
  showTopCamera(false);  // the view stays chosen for when the kit is back
}

void ReversingKit::showTopCamera(bool on) {
  if (on) placeTopCamera();
  if (Camera* c = topCamera.get()) c->gameObject().setActive(on);
}

void ReversingKit::place() {
  const Object* rear = rearBody_.get();
  Camera* cam = rearCamera.get();
  if (!rear || !cam) return;
  // High on the back, looking back and down: the bumper's edge at the bottom of the picture, the bay above it.
  const Transform& t = rear->transform();
  cam->transform().setPosition(t.transformPoint({0, rearTop_ - 0.2f, rearZ_ - 0.1f}));
  cam->transform().setRotation(t.rotation() * eulerToQuat({28, 180, 0}));
}

std::optional<float> ReversingKit::measure(const Transform& rear, float rearZ) {
  std::optional<float> nearest;
  auto take = [&](float d) { nearest = nearest ? std::min(*nearest, d) : d; };
  const Vec3 back = -rear.forward();
  // Three rays from the bumper, middle and corners, at the height of a post or a car's body; triggers (the
  // bay's own volumes) are not obstacles.
  if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
    for (float x : {-1.0f, 0.0f, 1.0f}) {
      // Just clear of the bumper, so the ray never starts inside the vehicle's own box.
      constexpr float kClear = 0.05f;
      const Vec3 from = rear.transformPoint({x, 0.3f, rearZ - kClear});
      auto hit = world->raycast(from, back, parking::kSensorRange - kClear);
      if (hit && hit->object && &hit->object->root() != truck_.get()) take(hit->distance + kClear);
    }
  }
  // The bay's end: where the vehicle backs along the bay, the metres left to the end it backs towards.
  if (const Object* zone = bay.get()) {
    const BoxCollider* box = zone->getComponent<BoxCollider>();
    const Transform& z = zone->transform();
    const Quat inv = glm::inverse(z.rotation());
    const Vec3 p = inv * (rear.transformPoint({0, 0, rearZ}) - z.position());
    const Vec3 d = inv * back;
    const Vec3 size = box ? box->size() : Vec3(4, 3, 12);
    const float half = size.z / 2;
    if (std::fabs(d.z) > 0.7f && std::fabs(p.x) < size.x / 2 + 2 && std::fabs(p.z) < half + kBayReach) {
      const float towards = d.z > 0 ? 1.0f : -1.0f;
      const float left = (towards * half - p.z) * towards;
      if (left > -1) take(std::max(0.0f, left));
    }
  }
  return nearest;
}

float ReversingKit::groundUnder(float rearAxleZ) {
  // The springs hold the body at no fixed height over the road: find the road under the rear axle.
  const Transform& t = truck_->transform();
  if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
    const Vec3 from = t.transformPoint({0, 0.5f, rearAxleZ});
    if (auto hit = world->raycast(from, -t.up(), 4.0f); hit && hit->object && &hit->object->root() != truck_.get())
      return (glm::inverse(t.rotation()) * (hit->point - t.position())).y;
  }
  return groundY_;
}

void ReversingKit::beep(float dt) {
  if (interval_ <= 0) {
    sinceBeep_ = 0;
    return;
  }
  sinceBeep_ += dt;
  if (sinceBeep_ + 1e-4f < interval_) return;
  sinceBeep_ = 0;
  if (AudioSource* s = beeper.get(); s && beepClip) s->PlayOneShot(beepClip);
}

void ReversingKit::placeTopCamera() {
  Camera* cam = topCamera.get();
  if (!cam) return;
  const Object* zone = bay.get();
  const Object* centre = zone ? zone : truck_.get();
  if (!centre) return;
  const Vec3 at = centre->transform().position();
  const float yaw = quatToEuler(centre->transform().rotation()).y;
  cam->transform().setPosition({at.x, at.y + kTopViewHeight, at.z});
  cam->transform().setRotation(eulerToQuat({90, yaw, 0}));
}

}  // namespace wh
