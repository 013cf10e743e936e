#pragma once
// What a player can do with a key or a pad button, whichever one is bound to it.
#include <optional>
#include <string_view>

namespace wh {

/// Driving actions and dialog actions; each can be bound to keys, pad buttons and pad axes.
enum class Action {
  // clang-format off
  Throttle, Brake, Left, Right, Handbrake, Horn, Camera, Pause, Lights,  // driving
  FocusUp, FocusDown, FocusLeft, FocusRight, Press, Back,                // dialogs
  // clang-format on
  Count
};

/// Actions that share one set of keys: a key is bound to at most one action of a group.
enum class ActionGroup { Driving, Dialogs };

/// The group of an action.
ActionGroup actionGroup(Action a);
/// Stored name of an action ("Throttle", "FocusUp"...), as in the store's "Input.Bind.<name>.<slot>".
const char* actionName(Action a);
/// Action from its stored name, or nothing.
std::optional<Action> actionFromName(std::string_view name);
/// Phrase key of the action's caption on the controls screen ("controls.action.throttle"...).
const char* actionTerm(Action a);

/// Every action, for loops.
inline constexpr int kActionCount = static_cast<int>(Action::Count);

}  // namespace wh
