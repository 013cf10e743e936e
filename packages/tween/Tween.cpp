/*
 * Forwards tween requests to the engine's driver: the free functions look the driver up, and a
 * handle passes it the move's id. A handle keeps no progress of its own, so calls made after the
 * move has ended, or without a driver, change nothing.
 */
#include "packages/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/UI.h"
#include "packages/tween/TweenDriver.h"

namespace wh::tween {

Handle& Handle::setOnComplete(std::function<void()> fn) {
  if (TweenDriver* d = driver_.get()) d->setOnComplete(id_, std::move(fn));
  return *this;
}

Handle& Handle::setIgnoreTimeScale(bool on) {
  if (TweenDriver* d = driver_.get()) d->setIgnoreTimeScale(id_, on);
  return *this;
}

void Handle::cancel() {
  if (TweenDriver* d = driver_.get()) d->cancel(id_);
}

bool Handle::isRunning() const {
  const TweenDriver* d = driver_.get();
  return d && d->running(id_);
}

Handle moveX(Object& target, float toX, double seconds) {
  return TweenDriver::of(target.engine()).start(TweenDriver::Axis::ObjectX, target, nullptr, toX, seconds);
}

Handle moveRectX(UIElement& target, float toX, double seconds) {
  Object& o = target.gameObject();
  // The element's object is stored with the move, which lets cancel and isTweening find UI moves
  // by object.
  return TweenDriver::of(o.engine()).start(TweenDriver::Axis::RectX, o, &target, toX, seconds);
}

void cancel(Object& target) { TweenDriver::of(target.engine()).cancelAll(target); }

bool isTweening(const Object& target) { return TweenDriver::of(target.engine()).tweening(target); }

}  // namespace wh::tween
