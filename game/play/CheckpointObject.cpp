/*
 * Reacts to a vehicle or animal reaching a checkpoint: it hides the map marker, adds 15 to the
 * level timer and advances the Checkpoint on the parent object. Start caches the marker and the
 * controller for this.
 */
#include "game/play/CheckpointObject.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/play/Checkpoint.h"
#include "game/play/GameControllerScript.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

void CheckpointObject::Start() {
  const auto& kids = gameObject().children();
  if (!kids.empty()) child = kids.front()->getComponent<minimap::MapItem>();
  if (Object* gc = engine().findWithTag("GameController")) gameManager = gc->getComponent<GameControllerScript>();
}

void CheckpointObject::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.tag();
  if (tag != "Player" && tag != "Trailer" && tag != "horse") return;
  child->setShown(false);
  gameManager->presentLevelTimer += 15;
  // Comes last, because ChangeCheckpoint destroys the chain's current checkpoint, which can be
  // this object.
  Ref<Checkpoint> chain(gameObject().parent() ? gameObject().parent()->getComponent<Checkpoint>() : nullptr);
  chain->ChangeCheckpoint();
}

}  // namespace wh
