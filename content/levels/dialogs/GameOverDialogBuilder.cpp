#include "content/levels/dialogs/GameOverDialogBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"

namespace wh {

void buildGameOverDialog(LevelBuild& b) {
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  Ref<GameControllerScript> g = b.g;
  Object& over = levelDialog(e, "GameOverDialog", "game_over.title");
  ui::setLayer(over, UILayer::Dialog);
  gc.gameOverTime = &levelDialogValue(e, over, "OverTime", "common.time", 130);
  gc.gameOverScore = &levelDialogValue(e, over, "OverScore", "common.score", 165);
  ui::button(e, &over, "OverHome", "pause.home", {240, 340, 150, 50}, [g] { g->gameOverMenu(0); });
  ui::button(e, &over, "OverRestart", "pause.restart", {410, 340, 150, 50}, [g] { g->gameOverMenu(1); }).focusFirst =
      true;
  gc.gameOverDialogue = &over;
}

}  // namespace wh
