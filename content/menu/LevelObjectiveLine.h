#pragma once
// The first menu's objective line: what the marked level asks, under the level list.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class MainMenuScript;

/// Keeps the `LocalizedText` on its object on the phrase "levels.objective_" + the marked level's number.
class LevelObjectiveLine : public Component {
 public:
  /// The menu whose `selectedLevel` the line follows.
  Ref<MainMenuScript> menu;
  /// Follows the mark once the menu has moved it for the frame.
  void LateUpdate() override;

 private:
  int shown_ = 0;  // the level whose objective is on show; 0 none yet
};

}  // namespace wh
