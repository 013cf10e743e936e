/*
 * Flips the window flag even without a store, in which case the choice is not saved. Restoring
 * takes only a stored 1 as full screen.
 */
#include "game/menu/DisplaySettings.h"

#include "engine/Engine.h"

namespace wh {

void toggleFullscreen(Engine& engine) {
  Screen& screen = engine.screen();
  screen.windowFullscreen = !screen.windowFullscreen;
  if (engine.hasStore()) engine.store().setInt(kFullscreenKey, screen.windowFullscreen ? 1 : 0);
}

void restoreFullscreen(Engine& engine) {
  if (engine.hasStore()) engine.screen().windowFullscreen = engine.store().getInt(kFullscreenKey) == 1;
}

}  // namespace wh
