/*
 * Compares the menu's zero-based selection plus one with the level last shown, and sets a new term
 * when they differ and a LocalizedText is present.
 */
#include "content/menu/LevelObjectiveLine.h"

#include <string>

#include "engine/Object.h"
#include "game/menu/MainMenuScript.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

void LevelObjectiveLine::LateUpdate() {
  const MainMenuScript* m = menu.get();
  if (!m) return;
  const int level = m->selectedLevel + 1;
  if (level == shown_) return;
  if (auto* text = gameObject().getComponent<LocalizedText>()) {
    text->setTerm("levels.objective_" + std::to_string(level));
    shown_ = level;
  }
}

}  // namespace wh
