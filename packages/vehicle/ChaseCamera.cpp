/*
 * Works out the camera's place once per frame in LateUpdate, either on one of the vehicle's view
 * points or behind the target with an eased heading and height. Changes of target or view move
 * nothing themselves: they raise snap_, and the next third-person frame answers it by jumping to
 * the wanted pose and clearing it. view_ and presses_ change together, so the button carries on
 * from a view that was set directly.
 */
#include "packages/vehicle/ChaseCamera.h"

#include "packages/vehicle/CameraConfiguration.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"

namespace wh::vehicle {

namespace {
// Heading of a direction about the up axis, degrees (0 along +Z, 90 along +X).
float headingOf(const Vec3& f) { return glm::degrees(std::atan2(f.x, f.z)); }

float approachAngle(float from, float to, float t) {
  const float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  return from + delta * t;
}
}  // namespace

ChaseCamera::ChaseCamera() {
  bindMethod("cycleView", [this] { cycleView(); });
  bindMethod("reacquireTarget", [this] { reacquireTarget(); });
}

void ChaseCamera::setTarget(Object* o) {
  target = o;
  snap_ = true;
  // A vehicle says how far behind and how high its camera rides (a bus needs more room than a truck).
  if (o)
    if (auto* config = o->getComponent<CameraConfiguration>()) {
      distance = config->distance;
      height = config->height;
    }
}

void ChaseCamera::reacquireTarget() {
  // Assigned directly, not through setTarget, so distance and height keep their values.
  if (!target.get()) target = engine().findWithTag("Player");
  snap_ = true;
}

void ChaseCamera::cycleView() {
  presses_ = presses_ + 1 >= 3 ? 0 : presses_ + 1;
  view_ = presses_ == 1 ? View::Bonnet : presses_ == 2 ? View::Driver : View::ThirdPerson;
  snap_ = true;
}

void ChaseCamera::setView(View v) {
  view_ = v;
  // FirstPerson counts as 0, so the next press goes to the bonnet.
  presses_ = v == View::Bonnet ? 1 : v == View::Driver ? 2 : 0;
  snap_ = true;
}

void ChaseCamera::LateUpdate() {
  const Object* t = target.get();
  if (!t || !t->getComponentInParent<Rigidbody>()) return;
  const float dt = static_cast<float>(engine().time().deltaTime);
  // Stays null when the chosen view has no point set, and the camera then falls back to third
  // person.
  const Object* point = nullptr;
  if (view_ == View::Bonnet) point = bonnetView.get();
  if (view_ == View::Driver || view_ == View::FirstPerson) point = driverView.get();
  if (point) {
    transform().setPosition(point->transform().position());
    transform().setRotation(point->transform().rotation());
    snap_ = true;  // back in third person, start behind the vehicle again
    return;
  }
  placeThirdPerson(*t, dt);
}

void ChaseCamera::placeThirdPerson(const Object& t, float dt) {
  const Vec3 at = t.transform().position();
  const float wantedYaw = headingOf(t.transform().forward());
  const float wantedHeight = at.y + height;
  if (snap_) {
    yaw_ = wantedYaw;
    height_ = wantedHeight;
    snap_ = false;
  } else {
    // The exponential factor does not depend on the frame rate: damping 3 closes about 26% of a
    // fixed gap in 0.1 s, in one frame or two.
    yaw_ = approachAngle(yaw_, wantedYaw, 1 - std::exp(-rotationDamping * dt));
    height_ += (wantedHeight - height_) * (1 - std::exp(-heightDamping * dt));
  }
  const float yaw = glm::radians(yaw_);
  Vec3 pos = at - Vec3(std::sin(yaw), 0, std::cos(yaw)) * distance;
  pos.y = height_;
  transform().setPosition(pos);
  transform().lookAt(at + Vec3(0, lookHeight, 0));
}

}  // namespace wh::vehicle
