/*
 * Builds the dialog for a lost level and stores its texts in the controller, which can then fill
 * them in. Home and restart both go through gameOverMenu, told apart by 0 and 1.
 */
#include "content/levels/dialogs/GameOverDialogBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

void buildGameOverDialog(LevelBuild& b) {
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  Ref<GameControllerScript> g = b.g;
  Object& over = levelDialog(e, "GameOverDialog", "game_over.title");
  ui::setLayer(over, UILayer::Dialog);
  // Why the level was lost, under the title; the time and score make room for it.
  Text& reason = ui::label(e, &over, "OverReason", "game_over.failed", {200, 118, 400, 30}, 20);
  reason.color = {1, 0.72f, 0.35f, 1};
  gc.gameOverReason = reason.gameObject().getComponent<LocalizedText>();
  // The reason above ends at 118 + 30 = 148, so the first value row starts at 160 to stay clear of
  // it.
  gc.gameOverTime = &levelDialogValue(e, over, "OverTime", "common.time", 160);
  gc.gameOverScore = &levelDialogValue(e, over, "OverScore", "common.score", 195);
  ui::button(e, &over, "OverHome", "pause.home", {240, 340, 150, 50}, [g] { g->gameOverMenu(0); });
  ui::button(e, &over, "OverRestart", "pause.restart", {410, 340, 150, 50}, [g] { g->gameOverMenu(1); }).focusFirst =
      true;
  gc.gameOverDialogue = &over;
}

}  // namespace wh
