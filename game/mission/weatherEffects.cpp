/*
 * Holds two one-way triggers: one turns the leaves on, the other turns the snow off, and neither
 * undoes its change on exit.
 */
#include "game/mission/weatherEffects.h"

#include "engine/Object.h"
#include "engine/physics/Collider.h"

namespace wh {

void effect_activate::OnTriggerEnter(Collider& other) {
  if (other.compareTag("Player")) leaves->setActive(true);
}

void effect_deactivate::OnTriggerEnter(Collider& other) {
  if (other.compareTag("Player")) snow->setActive(false);
}

}  // namespace wh
