/*
 * Keeps a list of running X slides and advances it once per frame, with one driver found or
 * created per engine. Starting a slide records the current X and returns a handle holding only the
 * driver and an id, so later calls look the move up by id and do nothing once it has left the
 * list. Each update drops moves whose target is gone, writes the interpolated X of the rest, and
 * removes those that have arrived before running their callbacks.
 */
#include "packages/tween/TweenDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/UI.h"

namespace wh::tween {

namespace {
// The last driver handed out; checked against the engine asked for, since tests run several engines.
Ref<TweenDriver>& cachedDriver() {
  static Ref<TweenDriver> driver;
  return driver;
}
}  // namespace

TweenDriver& TweenDriver::of(Engine& engine) {
  Ref<TweenDriver>& cached = cachedDriver();
  if (TweenDriver* d = cached.get(); d && &d->engine() == &engine) return *d;
  TweenDriver* d = engine.findObjectOfType<TweenDriver>(true);
  if (!d) {
    Object& o = engine.createObject("Tweens");
    engine.dontDestroyOnLoad(o);
    d = &o.addComponent<TweenDriver>();
  }
  cached = Ref<TweenDriver>(d);
  return *d;
}

TweenDriver::Move* TweenDriver::find(uint64_t id) {
  for (Move& m : moves_)
    if (m.id == id) return &m;
  return nullptr;
}

const TweenDriver::Move* TweenDriver::find(uint64_t id) const {
  for (const Move& m : moves_)
    if (m.id == id) return &m;
  return nullptr;
}

Handle TweenDriver::start(Axis axis, Object& target, UIElement* element, float toX, double seconds) {
  // The newest slide of an axis wins: the old one would drag the target back every frame.
  std::erase_if(moves_, [&](const Move& m) {
    // An object slide ignores the element, while a rectangle slide must match it too, so two
    // elements on one object can slide at the same time.
    return m.axis == axis && m.object.get() == &target && (axis == Axis::ObjectX || m.element.get() == element);
  });
  Move m;
  m.id = nextId_++;
  m.axis = axis;
  m.object = ObjectRef(&target);
  m.element = Ref<UIElement>(element);
  // The start is read here, once; a RectX move therefore needs a non-null element.
  m.from = axis == Axis::ObjectX ? target.transform().position().x : element->rect.x;
  m.to = toX;
  // Infinity and NaN also become 0, which arrives at the next update.
  m.duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  moves_.push_back(std::move(m));
  return Handle(Ref<TweenDriver>(this), moves_.back().id);
}

void TweenDriver::setOnComplete(uint64_t id, std::function<void()> fn) {
  if (Move* m = find(id)) m->onComplete = std::move(fn);
}

void TweenDriver::setIgnoreTimeScale(uint64_t id, bool on) {
  if (Move* m = find(id)) m->unscaled = on;
}

void TweenDriver::cancel(uint64_t id) {
  std::erase_if(moves_, [id](const Move& m) { return m.id == id; });
}

void TweenDriver::cancelAll(const Object& target) {
  std::erase_if(moves_, [&](const Move& m) { return m.object.get() == &target; });
}

bool TweenDriver::running(uint64_t id) const { return find(id) != nullptr; }

bool TweenDriver::tweening(const Object& target) const {
  return std::any_of(moves_.begin(), moves_.end(), [&](const Move& m) { return m.object.get() == &target; });
}

void TweenDriver::apply(Move& m, float x) {
  if (m.axis == Axis::ObjectX) {
    Transform& t = m.object->transform();
    // Reading the position afresh keeps Y and Z changes made by other code during the slide.
    Vec3 p = t.position();
    p.x = x;
    t.setPosition(p);
  } else {
    m.element->rect.x = x;
  }
}

void TweenDriver::Update() {
  const Time& time = engine().time();
  std::vector<std::function<void()>> arrived;
  for (auto it = moves_.begin(); it != moves_.end();) {
    Move& m = *it;
    const bool targetGone = !m.object || (m.axis == Axis::RectX && !m.element);
    if (targetGone) {
      it = moves_.erase(it);
      continue;
    }
    m.elapsed += m.unscaled ? time.unscaledDeltaTime : time.deltaTime;
    // A small tolerance keeps a whole number of fixed frames from leaving the last step unfinished.
    const bool done = m.elapsed >= m.duration - 1e-9;
    // Testing done first avoids dividing by a zero duration. From 10 to 20 over 2 s, 0.5 s elapsed
    // gives t = 0.25 and X = 12.5.
    const double t = done ? 1.0 : m.elapsed / m.duration;
    apply(m, done ? m.to : m.from + static_cast<float>((m.to - m.from) * t));
    if (done) {
      // Calling it here could let a new slide grow moves_ and invalidate both the iterator and m.
      if (m.onComplete) arrived.push_back(std::move(m.onComplete));
      it = moves_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks run after the sweep: one may start the next slide.
  for (auto& fn : arrived) engine().guarded(*this, "tween completion", fn);
}

}  // namespace wh::tween
