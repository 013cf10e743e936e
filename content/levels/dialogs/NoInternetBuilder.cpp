/*
 * Builds a small notice that starts hidden and is handed to the controller. Its ok button hides it
 * directly through a captured handle, and sits at order 71, just over the panel's 70.
 */
#include "content/levels/dialogs/NoInternetBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"

namespace wh {

void buildNoInternetNotice(LevelBuild& b) {
  Engine& e = b.e;
  Object& noNet = ui::panel(e, nullptr, "NoInternet", {250, 180, 300, 120}, kDialog, 70);
  ui::setLayer(noNet, UILayer::Dialog);
  ui::label(e, &noNet, "NoInternetText", "common.no_internet", {260, 190, 280, 50});
  ObjectRef noNetRef(&noNet);
  ui::button(
      e, &noNet, "NoInternetOk", "common.ok", {330, 245, 140, 45}, [noNetRef] { noNetRef->setActive(false); }, 71);
  noNet.setActive(false);
  b.gc.NoInternetConnection = &noNet;
}

}  // namespace wh
