#pragma once
// Which keys, pad buttons and pad axes stand for each action, and how each pad axis is shaped. Plain data with
// the rules of rebinding: a key or button belongs to one action of a group at a time, so binding it again moves it.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/input/Action.h"
#include "engine/input/AxisResponse.h"
#include "engine/input/Binding.h"

namespace wh {

class Store;

/// A place in the map: an action and one of its slots.
struct BindingSlot {
  Action action;
  int slot;
  bool operator==(const BindingSlot&) const = default;
};

/// The bindings of every action and the shaping of every pad axis.
class ActionMap {
 public:
  /// Slots per action: two for keys, then two for the pad.
  static constexpr int kSlots = 4;
  /// First pad slot; the slots before it take keys.
  static constexpr int kFirstPadSlot = 2;

  /// The game's default controls: arrows with W/A/S/D beside them, the pad's sticks and triggers.
  static ActionMap defaults();

  /// The binding in a slot (empty when the slot is free or out of range).
  const Binding& binding(Action a, int slot) const;
  /// Every slot of an action, which must be one of the real actions (the per-frame form of binding()).
  const std::array<Binding, kSlots>& slotsOf(Action a) const { return slots_[static_cast<size_t>(a)]; }
  /// True when the binding can sit in that slot (keys in key slots, pad inputs in pad slots).
  static bool fits(int slot, const Binding& b);
  /// Binds `b` to a slot. Where `b` was bound in the same group (another action, or another slot of this one) it
  /// is taken away from there, and that place is returned. A binding that does not fit the slot changes nothing.
  std::optional<BindingSlot> bind(Action a, int slot, const Binding& b);
  /// Empties a slot.
  void clear(Action a, int slot);
  /// Where `b` is bound within a group, if anywhere.
  std::optional<BindingSlot> find(const Binding& b, ActionGroup group) const;

  /// Shaping of a pad axis.
  AxisResponse& response(PadAxis a) { return responses_[static_cast<size_t>(a)]; }
  const AxisResponse& response(PadAxis a) const { return responses_[static_cast<size_t>(a)]; }

  /// Reads the stored controls ("Input.Bind.<Action>.<slot>", "Input.Axis.<axis>.DeadZone|Curve|Invert"); a key
  /// never stored keeps the default; a damaged one falls back to the default and is reported through `report`.
  void load(const Store& store, const std::function<void(const std::string&)>& report);
  /// Writes every binding and axis shaping to the store.
  void save(Store& store) const;

  bool operator==(const ActionMap&) const = default;

 private:
  std::array<std::array<Binding, kSlots>, kActionCount> slots_{};
  std::array<AxisResponse, static_cast<size_t>(PadAxis::Count)> responses_{};
};

/// Store key of a binding slot: "Input.Bind.Throttle.0".
std::string bindingKey(Action a, int slot);
/// Store key of an axis setting: "Input.Axis.LeftX.DeadZone" (`what` is "DeadZone", "Curve" or "Invert").
std::string axisKey(PadAxis a, const char* what);

}  // namespace wh
