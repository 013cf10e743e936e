/*
 * Builds the dialog for a finished level and gives the controller its value texts, next button and
 * root object. Home, restart and next share levelClearMenu with 0, 1 and 2.
 */
#include "content/levels/dialogs/LevelClearDialogBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/levels/dialogs/RateUsPanelBuilder.h"
#include "content/ui/UiBuilder.h"

namespace wh {

using ui::button;

void buildLevelClearDialog(LevelBuild& b) {
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  Ref<GameControllerScript> g = b.g;
  Object& clear = levelDialog(e, "LevelClearDialog", "level_clear.title");
  ui::setLayer(clear, UILayer::Dialog);
  gc.levelClearTime = &levelDialogValue(e, clear, "ClearTime", "common.time", 130);
  gc.levelClearScore = &levelDialogValue(e, clear, "ClearScore", "common.score", 165);
  button(e, &clear, "DoubleReward", "level_clear.double_reward", {220, 220, 360, 50}, [g] { g->DoubleReward(); });
  button(e, &clear, "ClearHome", "pause.home", {200, 340, 130, 50}, [g] { g->levelClearMenu(0); });
  button(e, &clear, "ClearRestart", "pause.restart", {335, 340, 130, 50}, [g] { g->levelClearMenu(1); });
  Button& next = button(e, &clear, "ClearNext", "level_clear.next", {470, 340, 130, 50}, [g] { g->levelClearMenu(2); });
  next.focusFirst = true;
  gc.nextLevelButton = &next.gameObject();
  // The panel is made as a child of this dialog, so it hides with it. It fills the gap from 280 to
  // 330, between the reward button, which ends at 270, and the bottom row at 340.
  buildRateUsPanel(b, clear);
  gc.levelClearDialogue = &clear;
}

}  // namespace wh
