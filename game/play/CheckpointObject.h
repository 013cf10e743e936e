#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class GameControllerScript;
namespace minimap {
class MapItem;
}

/// One checkpoint of the chain: the vehicle driving through it adds time and advances the chain.
class CheckpointObject : public Component {
 public:
  Ref<GameControllerScript> gameManager;
  Ref<minimap::MapItem> child;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
