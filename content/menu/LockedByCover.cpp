#include "content/menu/LockedByCover.h"

#include "engine/Object.h"
#include "engine/ui/UI.h"

namespace wh {

void LockedByCover::sync() {
  // The cover's own flag, not its hierarchy state: a cover lifted while the screen is hidden still counts.
  if (Button* b = gameObject().getComponent<Button>()) b->interactable = !(cover && cover->activeSelf());
}

}  // namespace wh
