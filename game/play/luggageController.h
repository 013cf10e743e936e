#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"

namespace wh {

class GameControllerScript;

/// Places the luggage items at their spawn points when the luggage level's event asks for it.
class luggageController : public Component {
 public:
  Ref<GameControllerScript> mainScript;
  /// Its children are the spawn points, in child order.
  ObjectRef instPoints;
  /// Item templates; entry i goes to spawn point i.
  std::vector<Template> luggage;

  void Awake() override;
  void Start() override;
  /// Bound by name for the luggage level's scene event.
  void instantiateLuggageObj();
};

}  // namespace wh
