/*
 * Translates pad buttons and axes to their stored names and back, using the enum value as the
 * index into a table of names. The tables must therefore follow the enums' order: the size checks
 * catch a missing or extra name, but not two that are swapped.
 */
#include "engine/input/Pad.h"

#include <iterator>

namespace wh {

namespace {
// clang-format off
constexpr const char* kButtons[] = {"a",         "b",          "x",    "y",      "back",   "guide",
                                    "start",     "leftstick",  "rightstick",     "leftshoulder",
                                    "rightshoulder", "dpup",   "dpdown", "dpleft", "dpright"};
// clang-format on
static_assert(std::size(kButtons) == static_cast<size_t>(PadButton::Count));
constexpr const char* kAxes[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
static_assert(std::size(kAxes) == static_cast<size_t>(PadAxis::Count));

template <class E, size_t N>
std::optional<E> lookUp(const char* const (&names)[N], std::string_view name) {
  // The match is exact and case-sensitive: "x" is found at index 2 and becomes PadButton::X, while
  // "X" gives nothing.
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<E>(i);
  return std::nullopt;
}
}  // namespace

const char* padButtonName(PadButton b) { return kButtons[static_cast<size_t>(b)]; }
std::optional<PadButton> padButtonFromName(std::string_view name) { return lookUp<PadButton>(kButtons, name); }
const char* padAxisName(PadAxis a) { return kAxes[static_cast<size_t>(a)]; }
std::optional<PadAxis> padAxisFromName(std::string_view name) { return lookUp<PadAxis>(kAxes, name); }

}  // namespace wh
