/*
 * Fits a fixed canvas into the window, orders the enabled UI elements for drawing and finds the
 * control under a point. tapTarget walks the list from drawnElements backwards, so it relies on
 * that order. Its point is in canvas pixels, so a window position goes through toCanvas first.
 */
#include "frontend/UiLayout.h"

#include <algorithm>

#include "engine/Engine.h"

namespace wh::frontend {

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
  // The tighter axis decides: a 1000 by 480 window gives min(1.25, 1) = 1 and side bars of 100
  // pixels.
  m.scale = std::max(0.0f, std::min(windowWidth / kCanvasWidth, windowHeight / kCanvasHeight));
  m.offset = Vec2(windowWidth - kCanvasWidth * m.scale, windowHeight - kCanvasHeight * m.scale) * 0.5f;
  return m;
}

// The right and bottom edges are outside, so two touching rectangles never both claim a point.
bool contains(const UIRect& r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

std::vector<UIElement*> drawnElements(const Engine& engine) {
  std::vector<UIElement*> out;
  for (UIElement* e : engine.findObjectsOfType<UIElement>())
    if (e->enabled()) out.push_back(e);
  std::stable_sort(out.begin(), out.end(), [](const UIElement* a, const UIElement* b) { return a->order < b->order; });
  return out;
}

UIElement* tapTarget(const std::vector<UIElement*>& drawn, Vec2 p) {
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    UIElement* e = *it;
    if (!contains(e->rect, p)) continue;
    if (isControl(e)) return e;
    const auto* image = dynamic_cast<const Image*>(e);
    if (!image || image->color.a <= 0) continue;
    return controlOf(&e->gameObject());
  }
  return nullptr;
}

}  // namespace wh::frontend
