#pragma once
// The per-engine object that advances every move of the tweening package once per frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"
#include "packages/tween/Tween.h"

namespace wh::tween {

/// Holds and advances the running moves; lives on the "Tweens" object, kept across scene loads.
class TweenDriver : public Component {
 public:
  /// What a move changes.
  enum class Axis { ObjectX, RectX };

  /// The driver of `engine`, made (and kept across loads) on first use.
  static TweenDriver& of(Engine& engine);

  /// Starts a move; an earlier move of the same target and axis is dropped.
  Handle start(Axis axis, Object& target, UIElement* element, float toX, double seconds);
  void setOnComplete(uint64_t id, std::function<void()> fn);
  void setIgnoreTimeScale(uint64_t id, bool on);
  void cancel(uint64_t id);
  /// Drops every move of the object and of the UI elements on it.
  void cancelAll(const Object& target);
  bool running(uint64_t id) const;
  bool tweening(const Object& target) const;
  /// Moves not yet arrived.
  size_t count() const { return moves_.size(); }

  void Update() override;

 private:
  struct Move {
    uint64_t id;
    Axis axis;
    ObjectRef object;
    Ref<UIElement> element;
    float from, to;
    double duration, elapsed = 0;
    bool unscaled = false;
    std::function<void()> onComplete;
  };
  Move* find(uint64_t id);
  const Move* find(uint64_t id) const;
  static void apply(Move& m, float x);

  std::vector<Move> moves_;
  uint64_t nextId_ = 1;
};

}  // namespace wh::tween
