#pragma once
// A gamepad's buttons and axes as the game names them, whatever pad the frontend reads them from.
#include <optional>
#include <string_view>

namespace wh {

/// Buttons of a standard gamepad (SDL's game-controller layout).
enum class PadButton {
  // clang-format off
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft,
  DpadRight, Count
  // clang-format on
};

/// Axes of a standard gamepad: sticks -1..1 (up and left negative), triggers 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

/// Stored name of a button ("a", "dpup"...).
const char* padButtonName(PadButton b);
/// Button from its stored name, or nothing.
std::optional<PadButton> padButtonFromName(std::string_view name);
/// Stored name of an axis ("leftx", "righttrigger"...).
const char* padAxisName(PadAxis a);
/// Axis from its stored name, or nothing.
std::optional<PadAxis> padAxisFromName(std::string_view name);

}  // namespace wh
