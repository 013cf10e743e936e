/*
 * Undoes one drop counted by luggageDetect; the side force comes back on even if other items are
 * still dropped.
 */
#include "game/play/luggageReturn.h"

#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "game/play/increaseGravity.h"
#include "game/play/luggageDetect.h"

namespace wh {

void luggageReturn::OnTriggerEnter(Collider& other) {
  if (!other.compareTag("LuggageDropped")) return;
  increaseGravity::applyForce = true;
  luggageDetect::luggageDropped -= 1;
  other.gameObject().setTag("Luggage");
}

}  // namespace wh
