#include "engine/ui/HitTest.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/DragArea.h"

namespace wh {

namespace {

bool isControl(const UIElement* e) {
  return dynamic_cast<const Button*>(e) || dynamic_cast<const Slider*>(e) || dynamic_cast<const Scrollbar*>(e) ||
         dynamic_cast<const DragArea*>(e);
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

Vec2 turnedOnScreen(Vec2 p, Vec2 middle, float rollDegrees) {
  const float roll = glm::radians(rollDegrees);
  const float c = std::cos(roll), s = std::sin(roll);
  const Vec2 d = p - middle;
  return middle + Vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
}

bool covers(const UIElement& e, Vec2 p) {
  const float roll = e.roll();
  if (roll == 0) return contains(e.rect, p);
  // Back into the rectangle's own frame: turned the other way.
  return contains(e.rect, turnedOnScreen(p, centre(e.rect), -roll));
}

DrawOrder drawOrder(const UIElement& e) {
  DrawOrder d{e.layer, e.order};
  // Walked for every element whenever a driver or a script looks at the screen: no list is built on the way.
  for (Object* o = e.gameObject().parent(); o; o = o->parent())
    for (const auto& c : o->components())
      if (!c->destroyed() && detail::isA<UIElement>(*c)) {
        const auto* up = detail::as<UIElement>(c.get());
        d.layer = std::max(d.layer, up->layer);
        d.order = std::max(d.order, up->order);
      }
  return d;
}

std::vector<UIElement*> drawnElements(const Engine& engine) {
  std::vector<std::pair<DrawOrder, UIElement*>> keyed;
  bool modal = false;
  for (UIElement* e : engine.findObjectsOfType<UIElement>())
    if (e->enabled()) {
      keyed.emplace_back(drawOrder(*e), e);
      modal = modal || isModal(keyed.back().first.layer);
    }
  // A modal dialog hides the tips; they come back when it closes.
  if (modal) std::erase_if(keyed, [](const auto& k) { return k.first.layer == UILayer::Tip; });
  // Objects come in creation order and a parent is created before its children, so a stable sort by the raised
  // order puts each child after (above) its parent.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<UIElement*> out;
  out.reserve(keyed.size());
  for (const auto& k : keyed) out.push_back(k.second);
  return out;
}

Hit hitAt(const std::vector<UIElement*>& drawn, Vec2 p) {
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    UIElement* e = *it;
    if (!covers(*e, p)) continue;
    if (isControl(e)) return {e, e};
    const auto* image = dynamic_cast<const Image*>(e);
    if (!image || image->color.a <= 0 || !image->raycastTarget) continue;
    return {e, controlOf(&e->gameObject())};
  }
  return {};
}

std::string elementName(const UIElement* e) { return e ? e->gameObject().name() : std::string("nothing"); }

}  // namespace wh
