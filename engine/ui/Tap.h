#pragma once
// Taps as a finger makes them, for the headless program's scripts, the built-in driver and tests: a press and a
// release at one point through the hit test and the pointer, never a direct call into a button.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UI.h"

namespace wh {

class Engine;

/// A tap (press and release) at `p` of the reference canvas, over what is drawn now.
void tapAt(Engine& engine, Vec2 p);

/// The drawn, active and interactable button named `name`, top-most first; nullptr when there is none.
Button* drawnButton(const std::vector<UIElement*>& drawn, std::string_view name);

/// Outcome of `tapButton`.
struct ButtonTap {
  bool tapped = false;
  /// Why not: "no active, interactable button named 'X'" or "covered by X".
  std::string problem;
};

/// Taps the centre of the drawn rectangle of the active, interactable button named `name`. When another element
/// would take a tap there, nothing is tapped and the result names the element that covers it.
ButtonTap tapButton(Engine& engine, std::string_view name);
/// Taps the centre of this button's drawn rectangle when nothing else would take the tap there.
ButtonTap tapButton(Engine& engine, Button& button);

}  // namespace wh
