/*
 * Builds a parentless black panel over the whole 800 by 480 layout, at order 100, and hands it to
 * the controller.
 */
#include "content/levels/dialogs/LoadingScreenBuilder.h"

#include "content/ui/UiBuilder.h"

namespace wh {

void buildLoadingScreen(LevelBuild& b) {
  Object& loading = ui::panel(b.e, nullptr, "LoadingScreen", {0, 0, 800, 480}, {0, 0, 0, 1}, 100);
  ui::setLayer(loading, UILayer::Loading);
  ui::label(b.e, &loading, "LoadingText", "common.loading", {300, 220, 200, 40}, 24);
  b.gc.loadingScreen = &loading;
}

}  // namespace wh
