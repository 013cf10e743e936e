/*
 * Builds the objective panel with its single label and makes it the only entry in the controller's
 * objectiveElements, replacing whatever the list held.
 */
#include "content/levels/dialogs/ObjectivePanelBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"

namespace wh {

void buildObjectivePanel(LevelBuild& b) {
  Object& objective = ui::panel(b.e, nullptr, "ObjectivePanel", {200, 140, 400, 160}, kDialog, 40);
  ui::label(b.e, &objective, "ObjectiveText", "objective.park", {210, 180, 380, 80}, 22);
  b.gc.objectiveElements = {ObjectRef(&objective)};
}

}  // namespace wh
