#include "content/GameScenes.h"

#include <filesystem>

#include "content/environment/EnvironmentScene.h"
#include "content/levels/LevelData.h"
#include "content/levels/LevelScene.h"
#include "content/menu/MainMenu1Scene.h"
#include "content/menu/MainMenuScene.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "game/play/startingLevel.h"

namespace wh {

namespace {

void buildStartUp(Engine& e) {
  Object& o = e.createObject("StartUp");
  o.addComponent<startingLevel>().environmentName = startUpMenu;
  auto& title = e.createObject("Splash", &o).addComponent<Text>();
  title.text = "Wild Haul";
  title.rect = {300, 200, 200, 40};
}

}  // namespace

std::filesystem::path levelFileOf(int buildIndex) {
  if (buildIndex == SceneIndex::Tutorial) return levelFilePath(buildIndex).parent_path() / "tutorial.json";
  return levelFilePath(buildIndex);
}

void registerGameScenes(Engine& engine) {
  engine.addScene("StartUp", buildStartUp, SceneIndex::StartUp);
  registerMainMenuScene(engine);
  registerMainMenu1Scene(engine);
  // The shared world: every level's roads, water and yards are cut into its one terrain.
  auto world = std::make_shared<EnvironmentData>(loadEnvironmentFile(environmentFilePath()));
  engine.addScene(
      "21_EnvironmentLevels", [world](Engine& e) { buildEnvironment(e, *world); }, SceneIndex::Environment);
  // Every level file is read and checked now, so a bad one stops the game before any level starts.
  for (int n = 1; n < SceneIndex::MainMenu; ++n) {
    const auto file = levelFilePath(n);
    if (!std::filesystem::exists(file)) continue;
    auto data = std::make_shared<const LevelData>(loadLevelFile(file));
    addTerrainCuts(*data, world->terrain);
    if (data->level != n)
      throw LevelFileError(file.string(), "level", "must be " + std::to_string(n) + " in this file");
    engine.addScene(
        "Level " + std::to_string(n), [data](Engine& e) { buildLevelScene(e, *data, vehicleTemplates()); }, n);
  }
  // The tutorial has its own file and build index, so no level number is taken from the ordinary levels.
  const auto tutorialFile = levelFileOf(SceneIndex::Tutorial);
  auto tutorial = std::make_shared<const LevelData>(loadLevelFile(tutorialFile));
  if (tutorial->level != SceneIndex::Tutorial)
    throw LevelFileError(tutorialFile.string(), "level", "must be " + std::to_string(SceneIndex::Tutorial));
  if (!tutorial->tutorial) throw LevelFileError(tutorialFile.string(), "tutorial", "must be true in this file");
  addTerrainCuts(*tutorial, world->terrain);
  engine.addScene(
      "Tutorial", [tutorial](Engine& e) { buildLevelScene(e, *tutorial, vehicleTemplates()); }, SceneIndex::Tutorial);
}

}  // namespace wh
