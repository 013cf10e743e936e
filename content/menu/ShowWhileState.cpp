/*
 * Each LateUpdate asks `shown` and switches the target only when its state differs.
 */
#include "content/menu/ShowWhileState.h"

#include "engine/Object.h"

namespace wh {

void ShowWhileState::LateUpdate() {
  Object* t = target.get();
  if (!t || !shown) return;
  const bool on = shown();
  if (t->activeSelf() != on) t->setActive(on);
}

}  // namespace wh
