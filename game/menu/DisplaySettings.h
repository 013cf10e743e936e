#pragma once
// The desktop window's full-screen setting: switched by F11 and the settings panel, remembered between runs.
namespace wh {

class Engine;

/// The store key of the full-screen setting (an int, 1 for full screen). The game's own key, beside the catalogue.
inline constexpr const char* kFullscreenKey = "WindowFullscreen";

/// Switches the window between full screen and a window, and remembers the choice.
void toggleFullscreen(Engine& engine);
/// Takes the remembered choice (at start-up, before the window opens).
void restoreFullscreen(Engine& engine);

}  // namespace wh
