#pragma once
// The main menu scene: play screen, settings, level list, showroom with the six vehicles, loading screen and the
// ad object that stays for the whole run.

namespace wh {

class Engine;

/// Builds the menu's objects into the engine (the scene at SceneIndex::MainMenu).
void buildMainMenuScene(Engine& e);

/// Puts the menu scene in the build list under the name "MainMenu" at SceneIndex::MainMenu.
void registerMainMenuScene(Engine& engine);

/// How many levels the menu's level list offers (the highest "LevelsCleared" that play produces).
inline constexpr int kMenuLevelCount = 14;

}  // namespace wh
