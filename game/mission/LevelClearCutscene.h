#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class GameControllerScript;

/// Holds the level controller for a cutscene whose events clear the level; no behaviour of its own.
class LevelClearCutscene : public Component {
 public:
  Ref<GameControllerScript> mainScript;
};

}  // namespace wh
