#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class GameControllerScript;

/// On a water volume: the player's vehicle driving in loses the level.
class waterCollision : public Component {
 public:
  Ref<GameControllerScript> gameManagerScript;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
