#pragma once
// The desktop window's full-screen setting: switched by F11 and the settings panel, remembered between runs.
namespace wh {

class Engine;

/// Switches the window between full screen and a window, and remembers the choice.
void toggleFullscreen(Engine& engine);
/// Takes the remembered choice (at start-up, before the window opens).
void restoreFullscreen(Engine& engine);

}  // namespace wh
