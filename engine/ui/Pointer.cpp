#include "engine/ui/Pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/HitTest.h"

namespace wh {

namespace {

bool upright(const UIRect& r) { return r.h > r.w; }

// Start of the scrollbar's handle along the track, 0..1 of the track, for its value and size.
float handleStart(const Scrollbar& s) {
  const float size = std::clamp(s.size, 0.0f, 1.0f);
  return s.value() * (1 - size);
}

// Listeners run like any other callback: an error is logged and the window goes on.
void dragSlider(Slider& s, Vec2 p) {
  s.engine().guarded(s, "onValueChanged",
                     [&] { s.setValue(s.minValue + alongTrack(s.rect, p) * (s.maxValue - s.minValue)); });
}

void dragScrollbar(Scrollbar& s, Vec2 p, float grab) {
  const float size = std::clamp(s.size, 0.0f, 1.0f);
  if (size >= 1) return;  // the handle fills the track: nothing to scroll
  s.engine().guarded(s, "onValueChanged", [&] { s.setValue((alongTrack(s.rect, p) - grab * size) / (1 - size)); });
}

// The list a gesture at `p` would scroll: one whose window holds the point, with nothing drawn above it there other
// than its own entries.
ScrollView* listAt(const std::vector<UIElement*>& drawn, Vec2 p) {
  const Hit hit = hitAt(drawn, p);
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    auto* view = dynamic_cast<ScrollView*>(*it);
    if (!view || !contains(view->rect, p)) continue;
    if (!hit.top || view->holds(hit.top->gameObject())) return view;
    // The element that took the tap is drawn below the list (its backdrop): the list is on top.
    const auto top = std::find(drawn.begin(), drawn.end(), hit.top);
    if (top < it.base() - 1) return view;
    return nullptr;
  }
  return nullptr;
}

}  // namespace

float alongTrack(const UIRect& r, Vec2 p) {
  const float t = upright(r) ? (r.h > 0 ? (r.y + r.h - p.y) / r.h : 0) : (r.w > 0 ? (p.x - r.x) / r.w : 0);
  return std::clamp(t, 0.0f, 1.0f);
}

void Pointer::press(const std::vector<UIElement*>& drawn, Vec2 p) {
  cancel();
  down_ = true;
  pressedAt_ = p;
  lastAt_ = p;
  if (ScrollView* view = listAt(drawn, p)) {
    list_ = view;
    listStart_ = view->position();
  }
  const Hit hit = hitAt(drawn, p);
  UIElement* target = hit.control;
  // A pedal or steering button is held for as long as the pointer stays down. It is drawn as an image (the
  // element that takes the tap), not as a button, so it is looked for on what the tap met.
  if (hit.top)
    if (auto* hold = hit.top->gameObject().getComponentInParent<HoldControl>()) {
      hold->setPressed(true);
      hold->follow(p);
      hold_ = hold;
      return;
    }
  if (auto* b = dynamic_cast<Button*>(target)) {
    if (b->interactable)
      button_ = b;
    else
      locked_ = b;
  } else if (auto* s = dynamic_cast<Slider*>(target)) {
    if (!s->interactable) return;
    slider_ = s;
    dragSlider(*s, p);
  } else if (auto* area = dynamic_cast<DragArea*>(target)) {
    drag_ = area;
  } else if (auto* sb = dynamic_cast<Scrollbar*>(target)) {
    if (!sb->interactable) return;
    scrollbar_ = sb;
    const float size = std::clamp(sb->size, 0.0f, 1.0f);
    const float at = alongTrack(sb->rect, p), start = handleStart(*sb);
    // Taken by the handle: keep that grip; on the bare track: centre the handle under the pointer.
    grab_ = size > 0 && at >= start && at <= start + size ? (at - start) / size : 0.5f;
    dragScrollbar(*sb, p, grab_);
  }
}

void Pointer::move(Vec2 p) {
  const Vec2 moved = p - lastAt_;
  if (down_) lastAt_ = p;
  if (DragArea* area = drag_.get()) area->dragBy(moved);
  if (HoldControl* hold = hold_.get(); hold && hold->isActiveAndEnabled()) hold->follow(p);
  if (ScrollView* view = list_.get(); view && view->isActiveAndEnabled()) {
    // Past the slop the finger scrolls the list and no longer taps what it went down on.
    if (!scrolling_ && std::abs(p.x - pressedAt_.x) > kScrollSlop) {
      scrolling_ = true;
      button_.reset();
      locked_.reset();
    }
    if (scrolling_) view->scrollTo(listStart_ + (p.x - pressedAt_.x));
  }
  if (Slider* s = slider_.get(); s && s->interactable && s->isActiveAndEnabled()) dragSlider(*s, p);
  if (Scrollbar* s = scrollbar_.get(); s && s->interactable && s->isActiveAndEnabled()) dragScrollbar(*s, p, grab_);
}

void Pointer::release(const std::vector<UIElement*>& drawn, Vec2 p) {
  move(p);
  Button* pressed = button_.get();
  Button* locked = locked_.get();
  cancel();
  if (pressed && tapTarget(drawn, p) == pressed)
    pressed->engine().guarded(*pressed, "onClick", [&] { pressed->click(); });
  if (locked && tapTarget(drawn, p) == locked && locked->isActiveAndEnabled() && !locked->interactable)
    locked->engine().guarded(*locked, "onLockedTap", [&] { locked->onLockedTap.invoke(); });
}

void Pointer::wheel(const std::vector<UIElement*>& drawn, Vec2 p, float steps) {
  if (ScrollView* view = listAt(drawn, p)) view->scrollBy(steps * kWheelStep);
}

void Pointer::cancel() {
  if (auto* hold = hold_.get()) hold->setPressed(false);
  hold_.reset();
  down_ = false;
  button_.reset();
  locked_.reset();
  list_.reset();
  drag_.reset();
  scrolling_ = false;
  slider_.reset();
  scrollbar_.reset();
  grab_ = 0;
}

}  // namespace wh
