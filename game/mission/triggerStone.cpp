/*
 * Hands three stones over to the physics simulation when a "Player" collider enters.
 */
#include "game/mission/triggerStone.h"

#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace wh {

void triggerStone::OnTriggerEnter(Collider& other) {
  if (!other.compareTag("Player")) return;
  // SnowStone needs at least three entries, as at() throws on a shorter list; a stone without a
  // Rigidbody is passed over.
  for (size_t i = 0; i < 3; ++i)
    if (auto* rb = SnowStone.at(i)->getComponent<Rigidbody>()) rb->isKinematic = false;
}

}  // namespace wh
