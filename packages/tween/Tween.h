#pragma once
// Tweening: slide an object's world X (a camera along a row of parked vehicles) or a UI element's X (a
// scrolled list) to a target over a duration, linearly, in scaled game time unless told otherwise, with an
// optional completion callback.
//
// Moves are advanced once per frame, in Update, by one "Tweens" object per engine that survives scene loads.
// A move whose target is destroyed is dropped without its callback. A new X move of a target replaces the one
// it still has running (that one is dropped without its callback), so two slides never fight over one axis.
#include <cstdint>
#include <functional>

#include "engine/Handle.h"

namespace wh {
class Object;
class UIElement;
}  // namespace wh

namespace wh::tween {

class TweenDriver;

/// A running move, as returned by moveX; a default-constructed or finished handle does nothing.
class Handle {
 public:
  Handle() = default;
  /// Runs `fn` once when the move arrives (not when it is cancelled, replaced or its target goes away).
  Handle& setOnComplete(std::function<void()> fn);
  /// Follows unscaled time, so the move goes on while the game is paused (time scale 0).
  Handle& setIgnoreTimeScale(bool on = true);
  /// Stops the move where it is; its callback does not run.
  void cancel();
  /// True while the move has not arrived, been cancelled or been replaced.
  bool isRunning() const;
  /// Identifies the move (0 for an empty handle).
  uint64_t id() const { return id_; }

 private:
  friend class TweenDriver;
  Handle(Ref<TweenDriver> driver, uint64_t id) : driver_(driver), id_(id) {}
  Ref<TweenDriver> driver_;
  uint64_t id_ = 0;
};

/// Moves `target` so that its world X reaches `toX` after `seconds` (Y and Z are left as they are each frame).
/// A duration of 0 or less (or not a number) arrives in the next frame.
Handle moveX(Object& target, float toX, double seconds);
/// Moves a UI element's rectangle so that its X reaches `toX` after `seconds`.
Handle moveRectX(UIElement& target, float toX, double seconds);
/// Stops every move of this object (and of the UI elements on it); no callbacks run.
void cancel(Object& target);
/// True while the object (or a UI element on it) has a move running.
bool isTweening(const Object& target);

}  // namespace wh::tween
