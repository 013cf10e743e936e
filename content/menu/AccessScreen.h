#pragma once
// The accessibility screen: text size, marker colours, camera shake and captions, each a button that steps
// through its choices and stores them at once. It opens over the settings screen from its own button there and
// closes with its back button (the back key leaves the settings as it always does).
#include "engine/Engine.h"
#include "engine/ui/UI.h"

namespace wh {

/// Builds the screen, hidden, over `settings` (a child of it, so it goes when the settings go), and the
/// settings' button that opens it at `buttonRect`.
void buildAccessScreen(Engine& e, Object& settings, UIRect buttonRect);

}  // namespace wh
