#include "content/levels/dialogs/PauseDialogBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"

namespace wh {

using ui::button;
using ui::valueText;

void buildPauseDialogs(LevelBuild& b) {
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  Ref<GameControllerScript> g = b.g;
  Object& pause = levelDialog(e, "PauseDialog", "pause.title");
  gc.pauseGameTime = &valueText(e, &pause, "PauseTime", "", {220, 130, 360, 30});
  gc.pauseScore = &valueText(e, &pause, "PauseScore", "", {220, 165, 360, 30});
  button(e, &pause, "PauseHome", "pause.home", {200, 340, 130, 50}, [g] { g->pauseElements(0); });
  button(e, &pause, "PauseRestart", "pause.restart", {335, 340, 130, 50}, [g] { g->pauseElements(1); });
  button(e, &pause, "PauseResume", "pause.resume", {470, 340, 130, 50}, [g] { g->pauseElements(2); });
  gc.pauseDialogue = &pause;

  Object& apause = levelDialog(e, "AnimalPauseDialog", "pause.title");
  gc.animalPauseGameTime = &valueText(e, &apause, "AnimalPauseTime", "", {220, 130, 360, 30});
  gc.animalPauseScore = &valueText(e, &apause, "AnimalPauseScore", "", {220, 165, 360, 30});
  button(e, &apause, "AnimalPauseHome", "pause.home", {200, 340, 130, 50}, [g] { g->animalPauseElements(0); });
  button(e, &apause, "AnimalPauseRestart", "pause.restart", {335, 340, 130, 50},
         [g] { g->animalPauseElements(1); });
  button(e, &apause, "AnimalPauseResume", "pause.resume", {470, 340, 130, 50}, [g] { g->animalPauseElements(2); });
  gc.animalPauseDialogue = &apause;
}

}  // namespace wh
