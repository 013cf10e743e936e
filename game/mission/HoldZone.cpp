/*
 * Turns trigger contacts into a timed stay: an accepted entry starts the hold, Update advances it
 * and calls the subclass's complete at 5 seconds, and leaving resets it.
 */
#include "game/mission/HoldZone.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace wh {

void HoldZone::Start() { resetAndScheduleSign(); }

void HoldZone::OnTriggerEnter(Collider& other) {
  if (other.tag() != desiredTag) return;
  const float angle = entryAngle(other);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(angle));
  debugLog(buf);  // logged on every entry, reverse bay or not
  // In a reverse bay 44 degrees starts the hold, 45 does not.
  if (headingAccepted(angle))
    startHold(other);
  else
    enteredNoseFirst();
}

void HoldZone::OnTriggerExit(Collider& other) {
  if (other.tag() != desiredTag) return;
  left();
  stopHold();
}

void HoldZone::Update() {
  if (holdFor(5)) complete();
}

}  // namespace wh
