#pragma once
// One thing a player can press for an action: a key, a pad button, or one half of a pad axis.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Pad.h"

namespace wh {

enum class Key;

/// A key, a pad button or a pad axis pushed one way; `None` is an empty slot.
struct Binding {
  enum class Kind { None, Key, Button, Axis };
  Kind kind = Kind::None;
  int code = 0;  ///< the Key, PadButton or PadAxis
  int sign = 1;  ///< for an axis: +1 or -1, the way it is pushed

  /// A key.
  static Binding key(Key k);
  /// A pad button.
  static Binding button(PadButton b);
  /// One half of a pad axis (a trigger only has the positive one).
  static Binding axis(PadAxis a, int sign);

  /// An empty slot.
  bool empty() const { return kind == Kind::None; }
  /// Text for the store: "" (empty), "key:w", "pad:a", "axis:leftx-".
  std::string text() const;
  /// Short caption for the controls screen: "W", "UP", "(A)", "LB", "LX-", "RT".
  std::string caption() const;
  /// From stored text; nothing when the text is damaged (an unknown name or form).
  static std::optional<Binding> parse(std::string_view text);
  bool operator==(const Binding&) const = default;
};

}  // namespace wh
