/*
 * Sets the handle size once, in Awake, and does not touch it again.
 */
#include "game/menu/fakeScrollBar.h"

#include "engine/Object.h"
#include "engine/ui/UI.h"

namespace wh {

void fakeScrollBar::Awake() { (*Ref<Scrollbar>(gameObject().getComponent<Scrollbar>())).size = kHandleSize; }

}  // namespace wh
