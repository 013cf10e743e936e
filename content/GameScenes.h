#pragma once
// The game's build list: start-up scene, menus, levels and the shared environment scene.
#include <filesystem>
#include <string>

namespace wh {

class Engine;

/// Build indexes of the scenes that are not levels (level N is build index N).
struct SceneIndex {
  static constexpr int StartUp = 0;
  /// The tutorial level (assets/levels/tutorial.json), played like a level.
  static constexpr int Tutorial = 29;
  static constexpr int MainMenu = 30;
  static constexpr int MainMenu1 = 31;
  static constexpr int Environment = 32;
};

/// The menu the start-up scene opens: "MainMenu", or the second menu "MainMenu1" (--menu2).
inline std::string startUpMenu = "MainMenu";

/// The level file of the level scene at `buildIndex` (the tutorial has a file of its own).
std::filesystem::path levelFileOf(int buildIndex);

/// Registers every scene of the game in the engine's build list.
void registerGameScenes(Engine& engine);

}  // namespace wh
