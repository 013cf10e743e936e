/*
 * Builds bindings and gives them two written forms: text() for the store, which parse() reads
 * back, and caption() for the screen, which parse() does not understand. text() and parse() must
 * agree on the prefixes and on the axis sign at the end, or stored controls stop loading.
 */
#include "engine/input/Binding.h"

#include <cctype>
#include <iterator>

#include "engine/Input.h"

namespace wh {

// Keys and buttons carry a fixed sign of 1, because equality compares the sign as well.
Binding Binding::key(Key k) { return {Kind::Key, static_cast<int>(k), 1}; }
Binding Binding::button(PadButton b) { return {Kind::Button, static_cast<int>(b), 1}; }
// Folds every sign to -1 or 1, so equal directions compare equal; 0 counts as positive.
Binding Binding::axis(PadAxis a, int sign) { return {Kind::Axis, static_cast<int>(a), sign < 0 ? -1 : 1}; }

std::string Binding::text() const {
  switch (kind) {
    case Kind::None: return "";
    case Kind::Key: return std::string("key:") + keyName(static_cast<Key>(code));
    case Kind::Button: return std::string("pad:") + padButtonName(static_cast<PadButton>(code));
    case Kind::Axis: return std::string("axis:") + padAxisName(static_cast<PadAxis>(code)) + (sign < 0 ? "-" : "+");
  }
  return "";
}

std::string Binding::caption() const {
  // Short pad names, as pads print them, so the longest fits a slot's button in any language.
  static constexpr const char* kButtons[] = {"(A)", "(B)", "(X)", "(Y)",  "BACK",   "GUIDE",  "START",  "L3",
                                             "R3",  "LB",  "RB",  "D-UP", "D-DOWN", "D-LEFT", "D-RIGHT"};
  static constexpr const char* kAxes[] = {"LX", "LY", "RX", "RY", "LT", "RT"};
  // Both tables are indexed by the enum's value. These checks catch a wrong length, not a wrong
  // order.
  static_assert(std::size(kButtons) == static_cast<size_t>(PadButton::Count));
  static_assert(std::size(kAxes) == static_cast<size_t>(PadAxis::Count));
  switch (kind) {
    case Kind::None: return "-";
    case Kind::Key: {
      std::string s = keyName(static_cast<Key>(code));
      // The cast to unsigned char matters: toupper() is undefined for negative values other than
      // EOF.
      for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      return s;
    }
    case Kind::Button: return kButtons[static_cast<size_t>(code)];
    case Kind::Axis: {
      const auto a = static_cast<PadAxis>(code);
      // A trigger only goes one way: its sign says nothing.
      if (a == PadAxis::TriggerLeft || a == PadAxis::TriggerRight) return kAxes[static_cast<size_t>(code)];
      return std::string(kAxes[static_cast<size_t>(code)]) + (sign < 0 ? "-" : "+");
    }
  }
  return "-";
}

std::optional<Binding> Binding::parse(std::string_view text) {
  if (text.empty()) return Binding{};
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = text.substr(0, colon), name = text.substr(colon + 1);
  if (kind == "key") {
    // The name must come back unchanged from keyName(), so a spelling that text() would not write
    // is refused.
    if (auto k = keyFromName(name); k && keyName(*k) == name) return key(*k);
  } else if (kind == "pad") {
    if (auto b = padButtonFromName(name)) return button(*b);
  } else if (kind == "axis" && name.size() > 1 && (name.back() == '+' || name.back() == '-')) {
    // The last character is the direction and the rest is the name: "axis:leftx-" gives the axis
    // "leftx" with sign -1.
    if (auto a = padAxisFromName(name.substr(0, name.size() - 1))) return axis(*a, name.back() == '-' ? -1 : 1);
  }
  return std::nullopt;
}

}  // namespace wh
