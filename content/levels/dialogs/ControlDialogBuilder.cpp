/*
 * Builds the dialog for choosing how to steer and registers it with the level controller. The
 * three choices go to one handler as 0, 1 and 2, while OK switches to play mode without passing a
 * choice. The callbacks capture the controller reference by value because they run after the
 * builder has returned.
 */
#include "content/levels/dialogs/ControlDialogBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"

namespace wh {

void buildControlDialog(LevelBuild& b) {
  Engine& e = b.e;
  Ref<GameControllerScript> g = b.g;
  Object& control = levelDialog(e, "ControlDialog", "controls.title");
  ui::button(e, &control, "ControlButtons", "controls.buttons", {220, 140, 360, 50}, [g] { g->controlSelectionOpt(0); });
  ui::button(e, &control, "ControlTilt", "controls.tilt", {220, 200, 360, 50}, [g] { g->controlSelectionOpt(1); });
  ui::button(e, &control, "ControlSteering", "controls.steering", {220, 260, 360, 50},
             [g] { g->controlSelectionOpt(2); });
  ui::button(e, &control, "KeepControls", "common.ok", {220, 340, 360, 50}, [g] { g->switchToPlayMode(); });
  b.gc.controlDialogue = &control;
}

}  // namespace wh
