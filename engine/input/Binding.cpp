#include "engine/input/Binding.h"

#include <cctype>

#include "engine/Input.h"

namespace wh {

Binding Binding::key(Key k) { return {Kind::Key, static_cast<int>(k), 1}; }
Binding Binding::button(PadButton b) { return {Kind::Button, static_cast<int>(b), 1}; }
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
  std::string s;
  switch (kind) {
    case Kind::None: return "-";
    case Kind::Key: s = keyName(static_cast<Key>(code)); break;
    case Kind::Button: s = std::string("pad ") + padButtonName(static_cast<PadButton>(code)); break;
    case Kind::Axis: {
      const auto a = static_cast<PadAxis>(code);
      s = padAxisName(a);
      // A trigger only goes one way: its sign says nothing.
      if (a != PadAxis::TriggerLeft && a != PadAxis::TriggerRight) s += sign < 0 ? "-" : "+";
      break;
    }
  }
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::optional<Binding> Binding::parse(std::string_view text) {
  if (text.empty()) return Binding{};
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = text.substr(0, colon), name = text.substr(colon + 1);
  if (kind == "key") {
    if (auto k = keyFromName(name); k && keyName(*k) == name) return key(*k);
  } else if (kind == "pad") {
    if (auto b = padButtonFromName(name)) return button(*b);
  } else if (kind == "axis" && name.size() > 1 && (name.back() == '+' || name.back() == '-')) {
    if (auto a = padAxisFromName(name.substr(0, name.size() - 1))) return axis(*a, name.back() == '-' ? -1 : 1);
  }
  return std::nullopt;
}

}  // namespace wh
