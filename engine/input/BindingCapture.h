#pragma once
// Waiting for the next key, pad button or pad axis push, to bind it to an action's slot.
#include <functional>
#include <optional>

#include "engine/input/ActionMap.h"

namespace wh {

class Input;

/// One capture at a time: start it on a slot, feed it each frame's input, and it binds what was pressed.
class BindingCapture {
 public:
  /// How far a pad axis must be pushed (raw, before shaping) to count as chosen.
  static constexpr float kAxisPush = 0.6f;

  /// Starts waiting for input for `slot` of `action`; a key slot takes a key, a pad slot a button or an axis.
  /// Input of the frame it starts in (the press that chose the slot) is not taken.
  void start(Action action, int slot, const Input& input);
  /// Stops waiting without binding anything.
  void cancel() { waiting_.reset(); }
  /// Waiting now.
  bool active() const { return waiting_.has_value(); }
  /// The slot being captured.
  std::optional<BindingSlot> target() const { return waiting_; }

  /// Looks at this frame's input; on the first fitting press it binds it into `map` (moving it from where it was)
  /// and returns what was bound. Escape never binds: it stays the back key, and cancels the capture.
  std::optional<Binding> poll(const Input& input, ActionMap& map);
  /// Where the last captured binding was moved from, if it was bound elsewhere.
  std::optional<BindingSlot> movedFrom() const { return movedFrom_; }

  /// Says no to a press that must not go to the slot (another control already takes it where the action
  /// acts); the capture then goes on waiting. Unset, every fitting press binds.
  std::function<bool(const ActionMap&, BindingSlot, const Binding&)> refuse;
  /// The last press that was said no to since the capture started.
  std::optional<Binding> refused() const { return refused_; }

 private:
  std::optional<BindingSlot> waiting_;
  std::optional<BindingSlot> movedFrom_;
  std::optional<Binding> refused_;
  bool armed_ = false;  // an axis already pushed when the capture began is let go first
  unsigned long startFrame_ = 0;
};

}  // namespace wh
