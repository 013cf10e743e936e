/*
 * Forwards free-function draws to the current engine's GUI layer.
 */
#include "engine/ui/Gui.h"

#include "engine/Engine.h"

namespace wh::GUI {

// Only queues the picture; beginPass() drops it.
void DrawTexture(const UIRect& rect, const SpriteRef& texture) { Engine::current().gui().drawTexture(rect, texture); }

}  // namespace wh::GUI
