#include "content/levels/dialogs/ObjectivePanelBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"

namespace wh {

void buildObjectivePanel(LevelBuild& b) {
  // In the band of sky between the HUD's top row and the road, clear of the HUD's buttons and of whatever the
  // opening shows in the middle of the view (the horse walking to its truck).
  Object& objective = ui::panel(b.e, nullptr, "ObjectivePanel", {150, 48, 480, 60}, kDialog, 40);
  ui::setLayer(objective, UILayer::Tip);
  ui::label(b.e, &objective, "ObjectiveText", "objective.park", {156, 50, 468, 56}, 22);
  b.gc.objectiveElements = {ObjectRef(&objective)};
}

}  // namespace wh
