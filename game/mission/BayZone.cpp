/*
 * Measures how a vehicle enters a zone and times its stay: `startHold` arms the timer, `holdFor`
 * advances it and so belongs once in a frame, and `CheckParking` polls the state for the sign.
 */
#include "game/mission/BayZone.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/vehicle/LightController.h"

namespace wh {

BayZone::BayZone() {
  bindMethod("CheckParking", [this] { CheckParking(); });
}

float BayZone::entryAngle(const Collider& other) const {
  const Vec3 back = -transform().forward();
  const Vec3 fwd = other.transform().forward();
  // Facing against the zone's forward gives 1 and so 0 degrees; facing along it gives 180.
  // Rounding can push the product just past 1, where `acos` returns NaN, hence the clamp.
  const float c = glm::dot(glm::normalize(back), glm::normalize(fwd));
  return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
}

void BayZone::resetAndScheduleSign() {
  timer = 0;
  startTimer = false;
  invokeRepeating("CheckParking", 5, 1);
}

void BayZone::startHold(Collider& other) {
  startTimer = true;
  if (auto* lights = other.gameObject().root().getComponent<LightController>()) lights->playParkSound();
}

bool BayZone::holdFor(float seconds) {
  if (!startTimer) return false;
  timer += static_cast<float>(engine().time().deltaTime);
  return timer >= seconds;
}

void BayZone::CheckParking() {
  if (startTimer) {
    parkingSign->setActive(true);
    for (ObjectRef& c : upDownCubes) c->setActive(false);
  } else {
    parkingSign->setActive(false);
  }
}

}  // namespace wh
