#pragma once
// The second main menu scene, "MainMenu1": a painted bus on the play screen, a level grid with mission texts,
// five vehicles on a turning stand, quality buttons, and a loading bar with a moving truck.

namespace wh {

class Engine;

/// Builds the second menu's objects into the engine (the scene at SceneIndex::MainMenu1).
void buildMainMenu1Scene(Engine& e);

/// Puts the second menu in the build list under the name "MainMenu1" at SceneIndex::MainMenu1.
void registerMainMenu1Scene(Engine& engine);

/// How many levels the second menu's grid offers (the highest "LevelsCleared" that play produces).
inline constexpr int kMenu1LevelCount = 14;

}  // namespace wh
