#include "content/menu/ScrollbarLink.h"

#include <cmath>

#include "engine/Object.h"

namespace wh {

namespace {
// Where along the list its content is, 0 at the start, 1 at the end.
float along(const ScrollView& v) { return v.lowest() < 0 ? v.position() / v.lowest() : 0.0f; }
}  // namespace

void ScrollbarLink::Start() {
  auto* bar = gameObject().getComponent<Scrollbar>();
  if (!bar) return;
  Ref<ScrollView> v = view;
  bar->onValueChanged.addListener([v](float value) {
    if (ScrollView* list = v.get()) list->scrollTo(value * list->lowest());
  });
}

void ScrollbarLink::LateUpdate() {
  auto* bar = gameObject().getComponent<Scrollbar>();
  ScrollView* list = view.get();
  if (!bar || !list) return;
  const float at = along(*list);
  if (std::abs(bar->value() - at) > 1e-4f) bar->setValue(at);
}

}  // namespace wh
