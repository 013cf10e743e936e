#pragma once
// The two main menu scenes. "MainMenu": play screen, settings, level list, showroom with the six vehicles, loading
// screen and the ad object that stays for the whole run. "MainMenu1": a painted bus on the play screen, a level
// grid with mission texts, five vehicles on a turning stand, quality buttons, and a loading bar with a moving
// truck. Both build their shared screens from their own layout tables (MenuScreens.h).

namespace wh {

class Engine;

/// Builds the menu's objects into the engine (the scene at SceneIndex::MainMenu).
void buildMainMenuScene(Engine& e);
/// Builds the second menu's objects into the engine (the scene at SceneIndex::MainMenu1).
void buildMainMenu1Scene(Engine& e);

/// Puts the menu scene in the build list under the name "MainMenu" at SceneIndex::MainMenu.
void registerMainMenuScene(Engine& engine);
/// Puts the second menu in the build list under the name "MainMenu1" at SceneIndex::MainMenu1.
void registerMainMenu1Scene(Engine& engine);

/// How many levels each menu's list offers (the highest "LevelsCleared" that play produces).
inline constexpr int kMenuLevelCount = 14;
inline constexpr int kMenu1LevelCount = kMenuLevelCount;

}  // namespace wh
