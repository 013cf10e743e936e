#pragma once
// Whether a button a player could tap is on the screen, for tasks that only glance: the same answer as looking it
// up in the drawn list, without building and sorting that list.
#include <string_view>

namespace wh {
class Button;
class Engine;
}  // namespace wh

namespace wh::autopilot {

/// True when an enabled, interactable button named `name` is on an active object: when
/// drawnButton(drawnElements(e), name) would find one.
bool buttonShown(const Engine& e, std::string_view name);
/// Whether a button on an active object is one a player could tap: enabled and interactable.
bool tappable(const Button& b);

}  // namespace wh::autopilot
