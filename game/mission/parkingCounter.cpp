/*
 * Counts tagged bodies twice over: in the total shared through FinalDestination and in this
 * volume's own contacts.
 */
#include "game/mission/parkingCounter.h"

#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "game/mission/FinalDestination.h"

namespace wh {

void parkingCounter::Start() { parentScript = gameObject().getComponentInParent<FinalDestination>(); }

void parkingCounter::OnTriggerEnter(Collider& other) {
  if (!other.compareTag("Player")) return;
  ++FinalDestination::colliderCount;
  ++contacts;
}

void parkingCounter::OnTriggerExit(Collider& other) {
  if (!other.compareTag("Player")) return;
  // FinalDestination zeroes both counts while it is not timing, so an exit can find nothing left
  // to subtract.
  if (FinalDestination::colliderCount > 0) --FinalDestination::colliderCount;
  if (contacts > 0) --contacts;
  parentScript->parkingBarFill();
}

}  // namespace wh
