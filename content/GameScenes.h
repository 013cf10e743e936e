#pragma once
// The game's build list: start-up scene, menus, levels and the shared environment scene.

namespace wh {

class Engine;

/// Build indexes of the scenes that are not levels (level N is build index N).
struct SceneIndex {
  static constexpr int StartUp = 0;
  static constexpr int MainMenu = 30;
  static constexpr int Environment = 32;
};

/// Registers every scene of the game in the engine's build list.
void registerGameScenes(Engine& engine);

}  // namespace wh
