/*
 * Builds the dialog where the player picks a control scheme and hands it to the game controller.
 * The choices call controlSelectionOpt with 0, 1 or 2, so these numbers must stay in step with the
 * controller, while the ok button goes straight to switchToPlayMode without choosing.
 */
#include "content/levels/dialogs/ControlDialogBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "game/controls/TiltAvailability.h"

namespace wh {

void buildControlDialog(LevelBuild& b) {
  Engine& e = b.e;
  Ref<GameControllerScript> g = b.g;
  Object& control = levelDialog(e, "ControlDialog", "controls.title");
  ui::setLayer(control, UILayer::Dialog);
  ui::button(e, &control, "ControlButtons", "controls.buttons", {220, 128, 360, 48},
             [g] { g->controlSelectionOpt(0); });
  Button& tilt =
      ui::button(e, &control, "ControlTilt", "controls.tilt", {220, 184, 360, 48}, [g] { g->controlSelectionOpt(1); });
  // Where the device cannot be tilted the choice is greyed and says why, just under it.
  Text& reason = ui::label(e, &control, "TiltUnavailable", "controls.tilt_unavailable", {220, 234, 360, 24}, 15);
  reason.color = {1, 0.8f, 0.4f, 1};
  tilt.gameObject().addComponent<TiltAvailability>().reason = &reason.gameObject();
  // The rows leave room for the reason: the tilt button ends at 232, the label runs from 234 to
  // 258 and this button starts at 262.
  ui::button(e, &control, "ControlSteering", "controls.steering", {220, 262, 360, 48},
             [g] { g->controlSelectionOpt(2); });
  ui::button(e, &control, "KeepControls", "common.ok", {220, 340, 360, 50}, [g] { g->switchToPlayMode(); });
  b.gc.controlDialogue = &control;
}

}  // namespace wh
