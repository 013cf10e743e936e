/*
 * Passes drag movement to the engine's input while the element is active and enabled.
 */
#include "engine/ui/DragArea.h"

#include "engine/Engine.h"

namespace wh {

void DragArea::dragBy(Vec2 delta) {
  if (isActiveAndEnabled()) engine().input().addDragMotion(delta);
}

}  // namespace wh
