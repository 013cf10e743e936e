#include "content/levels/luggage/LuggageRackMount.h"

#include "content/vehicles/LuggageRack.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/play/luggageController.h"

namespace wh {

void LuggageRackMount::Update() {
  Object* player = engine().findWithTag("Player");
  if (!player) return;  // the vehicle is placed once the control dialog is answered
  while (player->parent()) player = player->parent();
  setEnabled(false);
  Object* rack = player->findChild(kLuggageRackName);
  if (!rack) {
    // The level asked for a rack the vehicle lacks: the parts stay where the level file put them, in the world.
    debugLog("Error: " + player->name() + " has no luggage rack");
    if (placeOnMount) placeOnMount->invoke("instantiateLuggageObj", 0.5);
    return;
  }
  for (ObjectRef& p : parts)
    if (p) p->setParent(rack, false);
  mounted_ = true;
  if (placeOnMount) placeOnMount->invoke("instantiateLuggageObj", 0.5);
}

}  // namespace wh
