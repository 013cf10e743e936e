#include "content/menu/ScrollContent.h"

#include "engine/Object.h"

namespace wh {

void ScrollContent::rememberLayout() {
  // Emptied first, so a repeat call does not list elements twice.
  placed_.clear();
  const float x = transform().position().x;
  std::vector<UIElement*> elements;
  gameObject().getComponentsInChildren<UIElement>(elements, true);
  for (UIElement* e : elements) placed_.push_back({Ref<UIElement>(e), e->rect.x - x});
}

void ScrollContent::Start() {
  // Taken at build time already, the layout holds even when the content was scrolled before it first showed.
  if (placed_.empty()) rememberLayout();
}

void ScrollContent::LateUpdate() { place(); }

void ScrollContent::place() {
  const float x = transform().position().x;
  for (Placed& p : placed_)
    if (UIElement* e = p.element.get()) e->rect.x = p.baseX + x;
}

}  // namespace wh
