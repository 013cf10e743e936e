#include "engine/ui/HitTest.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Engine.h"

namespace wh {

namespace {

bool isControl(const UIElement* e) {
  return dynamic_cast<const Button*>(e) || dynamic_cast<const Slider*>(e) || dynamic_cast<const Scrollbar*>(e);
}

// The enabled control on `o` or its nearest ancestor that has one.
UIElement* controlOf(Object* o) {
  for (; o; o = o->parent())
    for (UIElement* e : o->getComponents<UIElement>())
      if (e->enabled() && isControl(e)) return e;
  return nullptr;
}

}  // namespace

CanvasMapping CanvasMapping::fit(float windowWidth, float windowHeight) {
  CanvasMapping m;
  m.scale = std::max(0.0f, std::min(windowWidth / kCanvasWidth, windowHeight / kCanvasHeight));
  m.offset = Vec2(windowWidth - kCanvasWidth * m.scale, windowHeight - kCanvasHeight * m.scale) * 0.5f;
  return m;
}

bool contains(const UIRect& r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

DrawOrder drawOrder(const UIElement& e) {
  DrawOrder d{e.layer, e.order};
  for (Object* o = e.gameObject().parent(); o; o = o->parent())
    for (UIElement* up : o->getComponents<UIElement>()) {
      d.layer = std::max(d.layer, up->layer);
      d.order = std::max(d.order, up->order);
    }
  return d;
}

std::vector<UIElement*> drawnElements(const Engine& engine) {
  std::vector<UIElement*> out;
  for (UIElement* e : engine.findObjectsOfType<UIElement>())
    if (e->enabled()) out.push_back(e);
  // Objects come in creation order and a parent is created before its children, so a stable sort by the raised
  // order puts each child after (above) its parent.
  std::unordered_map<const UIElement*, DrawOrder> order;
  order.reserve(out.size());
  bool modal = false;
  for (const UIElement* e : out) {
    const DrawOrder d = drawOrder(*e);
    modal = modal || isModal(d.layer);
    order.emplace(e, d);
  }
  if (modal)
    std::erase_if(out, [&](const UIElement* e) { return order.at(e).layer == UILayer::Tip; });
  std::stable_sort(out.begin(), out.end(),
                   [&](const UIElement* a, const UIElement* b) { return order.at(a) < order.at(b); });
  return out;
}

Hit hitAt(const std::vector<UIElement*>& drawn, Vec2 p) {
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    UIElement* e = *it;
    if (!contains(e->rect, p)) continue;
    if (isControl(e)) return {e, e};
    const auto* image = dynamic_cast<const Image*>(e);
    if (!image || image->color.a <= 0) continue;
    return {e, controlOf(&e->gameObject())};
  }
  return {};
}

std::string elementName(const UIElement* e) { return e ? e->gameObject().name() : std::string("nothing"); }

}  // namespace wh
