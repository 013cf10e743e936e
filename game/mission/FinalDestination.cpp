#include "game/mission/FinalDestination.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/play/GameControllerScript.h"
#include "packages/vehicle/CarController.h"

namespace wh {

FinalDestination::FinalDestination() { bindMethod("findCar", [this] { findCar(); }); }

void FinalDestination::Start() {
  colliderCount = 0;
  reached = false;
  resetAndScheduleSign();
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
  // Only a reverse bay looks at the heading, and only at entry.
  if (reverseParking && !headingAccepted(entryAngle(other))) return;
  startHold(other);
}

void FinalDestination::OnTriggerExit(Collider& other) {
  if (other.tag() == desiredTag) stopHold();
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
      const bool held = holdFor(3);
      debugLog(std::to_string(colliderCount));
      if (held && colliderCount == 5 && !reached) {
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

}  // namespace wh
