/*
 * Flips or restores the screen's full-screen flag, keeping it in the store as 1 or 0.
 */
#include "game/menu/DisplaySettings.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace wh {

void toggleFullscreen(Engine& engine) {
  Screen& screen = engine.screen();
  screen.windowFullscreen = !screen.windowFullscreen;
  if (engine.hasStore()) prefs::WindowFullscreen.set(engine.store(), screen.windowFullscreen ? 1 : 0);
}

void restoreFullscreen(Engine& engine) {
  // Any value but 1 means windowed; without a store the flag stays as it was.
  if (engine.hasStore()) engine.screen().windowFullscreen = prefs::WindowFullscreen.get(engine.store()) == 1;
}

}  // namespace wh
