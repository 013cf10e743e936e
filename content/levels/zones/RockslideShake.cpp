/*
 * The first collider tagged "Player" starts the shake; entries while `shake` is unset don't use it
 * up.
 */
#include "content/levels/zones/RockslideShake.h"

#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "game/vehicle/CameraShake.h"

namespace wh {

void ShakeOnEnter::OnTriggerEnter(Collider& other) {
  if (done_ || !shake || !other.compareTag("Player")) return;
  done_ = true;
  shake->DoShake();
}

}  // namespace wh
