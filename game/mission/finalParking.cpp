#include "game/mission/finalParking.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace wh {

void finalParking::showBar(bool on) {
  backgroundImage->gameObject().setActive(on);
  progressBarImage->gameObject().setActive(on);
}

void finalParking::OnTriggerEnter(Collider& other) {
  if (other.tag() != tagToDetect) return;
  showBar(true);
  activateCounter = true;
}

void finalParking::OnTriggerStay(Collider& other) {
  if (other.tag() != tagToDetect || !activateCounter) return;
  // Every tagged body inside adds its own step: two of them count twice as fast.
  counter += static_cast<float>(engine().time().fixedDeltaTime);
  char buf[48];
  std::snprintf(buf, sizeof buf, "counter value %g", static_cast<double>(counter));
  debugLog(buf);
  progressBarImage->setFillAmount(counter / 5);  // full after 5 s, whatever the time to stay
  if (counter > timeToStay && onceInvokation) {
    onParkingComplete.invoke();
    onceInvokation = false;
  }
}

void finalParking::OnTriggerExit(Collider& other) {
  if (other.tag() != tagToDetect) return;
  showBar(false);
  counter = 0;
  activateCounter = false;
}

}  // namespace wh
