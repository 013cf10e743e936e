#pragma once
// The controls screen of the settings, and the one button on the settings screen that opens it.
#include "engine/Engine.h"
#include "engine/ui/UI.h"

namespace wh {

class ControlsMenu;

/// Builds the controls screen over the settings screen `settings` (hidden with it) and the "ControlsButton" at
/// `buttonRect` on the settings screen that opens it.
ControlsMenu& buildControlsScreen(Engine& e, Object& settings, UIRect buttonRect);

}  // namespace wh
