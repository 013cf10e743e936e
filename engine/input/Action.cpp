/*
 * Maps each action to its group, its stored name and its caption key; the two tables are indexed
 * by the enum's value, so their order must follow the enum's. The lookup by name scans the same
 * table that gives the names out, which keeps both directions in agreement.
 */
#include "engine/input/Action.h"

#include <iterator>

namespace wh {

namespace {
constexpr const char* kNames[] = {"Throttle",  "Brake",     "Left",       "Right",  "Handbrake",
                                  "Horn",      "Camera",    "Pause",      "Lights", "FocusUp",
                                  "FocusDown", "FocusLeft", "FocusRight", "Press",  "Back"};
constexpr const char* kTerms[] = {
    "controls.action.throttle",    "controls.action.brake",      "controls.action.left",
    "controls.action.right",       "controls.action.handbrake",  "controls.action.horn",
    "controls.action.camera",      "controls.action.pause",      "controls.action.lights",
    "controls.action.focus_up",    "controls.action.focus_down", "controls.action.focus_left",
    "controls.action.focus_right", "controls.action.press",      "controls.action.back"};
// Catches a missing or surplus entry but not two swapped ones, which would compile and file a
// binding under another action's name.
static_assert(std::size(kNames) == kActionCount && std::size(kTerms) == kActionCount);
}  // namespace

// Relies on the enum listing every driving action before FocusUp.
ActionGroup actionGroup(Action a) { return a < Action::FocusUp ? ActionGroup::Driving : ActionGroup::Dialogs; }

const char* actionName(Action a) { return kNames[static_cast<size_t>(a)]; }

std::optional<Action> actionFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<Action>(i);
  return std::nullopt;
}

const char* actionTerm(Action a) { return kTerms[static_cast<size_t>(a)]; }

}  // namespace wh
