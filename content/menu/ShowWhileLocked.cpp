#include "content/menu/ShowWhileLocked.h"

#include <vector>

#include "engine/Object.h"

namespace wh {

// The component stays on an active object and switches the elements, so it keeps running while the lock is hidden.
void ShowWhileLocked::LateUpdate() {
  const Button* b = button.get();
  const bool locked = b && !b->interactable;
  std::vector<UIElement*> elements;
  gameObject().getComponentsInChildren<UIElement>(elements, true);
  for (UIElement* e : elements) e->setEnabled(locked);
}

}  // namespace wh
