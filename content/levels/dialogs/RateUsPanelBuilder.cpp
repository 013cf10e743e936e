/*
 * Builds the rating panel hidden inside the given dialog and hands it to the controller. The rate
 * button calls the controller, while the later button only hides the panel through a captured
 * handle.
 */
#include "content/levels/dialogs/RateUsPanelBuilder.h"

#include "content/ui/UiBuilder.h"

namespace wh {

void buildRateUsPanel(LevelBuild& b, Object& clear) {
  Engine& e = b.e;
  Ref<GameControllerScript> g = b.g;
  Object& rate = ui::panel(e, &clear, "RatePanel", {220, 280, 360, 50}, {0.2f, 0.2f, 0.3f, 0.95f}, 55);
  ui::button(
      e, &rate, "RateUs", "rate.button", {230, 285, 160, 40}, [g] { g->rateUs(); }, 56);
  ObjectRef rateRef(&rate);
  ui::button(
      e, &rate, "RateLater", "rate.later", {410, 285, 160, 40}, [rateRef] { rateRef->setActive(false); }, 56)
      .focusFirst = true;
  rate.setActive(false);
  b.gc.levelClearRatePanel = &rate;
}

}  // namespace wh
