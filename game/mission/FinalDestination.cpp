#include "game/mission/FinalDestination.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/play/GameControllerScript.h"
#include "game/vehicle/LightController.h"
#include "packages/vehicle/CarController.h"

namespace wh {

FinalDestination::FinalDestination() {
  bindMethod("CheckParking", [this] { CheckParking(); });
  bindMethod("findCar", [this] { findCar(); });
}

void FinalDestination::Start() {
  colliderCount = 0;
  timer = 0;
  reached = false;
  startTimer = false;
  invokeRepeating("CheckParking", 5, 1);
  player = engine().findWithTag("Player");
  invoke("findCar", 1);
}

void FinalDestination::findCar() { playerCar = engine().findWithTag("Player"); }

void FinalDestination::OnTriggerEnter(Collider& other) {
  if (other.tag() != desiredTag) return;
  auto* car = other.gameObject().getComponentInParent<vehicle::CarController>();
  if (!car) return;  // a tagged body without a car controller leaves the zone idle
  controller = car;
  maxDistance = glm::distance(car->centerOfMass->transform().position(), MidPoint->transform().position());
  if (reverseParking) {
    const Vec3 back = -transform().forward();
    const Vec3 fwd = other.transform().forward();
    const float c = glm::dot(glm::normalize(back), glm::normalize(fwd));
    const float angle = glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
    if (!(angle < 45.0f)) return;
  }
  startTimer = true;
  if (auto* lights = other.gameObject().root().getComponent<LightController>()) lights->playParkSound();
}

void FinalDestination::OnTriggerExit(Collider& other) {
  if (other.tag() != desiredTag) return;
  startTimer = false;
  timer = 0;
}

void FinalDestination::parkingBarFill() {
  // Before any vehicle entered there is nothing to measure: the bar stays as it is.
  if (!controller) return;
  const float d = glm::distance(controller->centerOfMass->transform().position(), MidPoint->transform().position());
  // A zero entry distance would divide by zero: the centre of mass entered right on the mid point.
  const float fill = maxDistance > 0 ? fill_value * (maxDistance - d + minimumDistance) / maxDistance : fill_value;
  parkingFill->setFillAmount(fill);
}

void FinalDestination::Update() {
  if (startTimer) {
    parkingEmpty->gameObject().setActive(true);
    if (colliderCount >= 1 && colliderCount <= 5) parkingBarFill();
    if (distanceIs < 3) {
      timer += static_cast<float>(engine().time().deltaTime);
      debugLog(std::to_string(colliderCount));
      if (timer >= 3 && colliderCount == 5 && !reached) {
        startTimer = false;
        reached = true;
        gameManagerScript->LevelClear();
      }
    }
  } else {
    parkingEmpty->gameObject().setActive(false);
    parkingFill->setFillAmount(0);
    colliderCount = 0;
  }
}

void FinalDestination::CheckParking() {
  if (startTimer) {
    parkingSign->setActive(true);
    for (ObjectRef& c : upDownCubes) c->setActive(false);
  } else {
    parkingSign->setActive(false);
  }
}

}  // namespace wh
