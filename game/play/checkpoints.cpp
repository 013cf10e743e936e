/*
 * Only a collider tagged Player plays the optional sound and destroys the marker's object.
 */
#include "game/play/checkpoints.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace wh {

void checkpoints::OnTriggerEnter(Collider& other) {
  if (!other.compareTag("Player")) return;
  if (aud) aud->Play();
  engine().destroy(gameObject());
}

}  // namespace wh
