#include "content/levels/access/CaptionsBuilder.h"

#include "content/ui/UiBuilder.h"
#include "game/access/CaptionBoard.h"

namespace wh {

void buildCaptions(LevelBuild& b) {
  Engine& e = b.e;
  // Its own object, outside the HUD: the instructions are spoken while the HUD is still hidden. Drawn under the
  // dialogs (order 50), so a dialog's panel and buttons always lie above it and take their taps.
  Object& board = e.createObject("Captions");
  Object& panel = ui::panel(e, &board, "CaptionPanel", {210, 366, 360, 44}, {0, 0, 0, 0.7f}, 45);
  Text& text = ui::label(e, &panel, "CaptionText", "caption.horn", {214, 368, 352, 40}, 18);
  text.color = {1.0f, 0.95f, 0.6f, 1};
  auto& c = board.addComponent<CaptionBoard>();
  c.line = text.gameObject().getComponent<LocalizedText>();
  for (ObjectRef& o : b.gc.objectiveElements)
    if (Object* p = o.get())
      if (Object* t = p->findChild("ObjectiveText")) c.objective = t->getComponent<LocalizedText>();
  panel.setActive(false);
}

}  // namespace wh
