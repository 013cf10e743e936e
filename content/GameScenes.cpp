#include "content/GameScenes.h"

#include <filesystem>

#include "content/levels/LevelData.h"
#include "content/levels/LevelScene.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "game/play/startingLevel.h"

namespace wh {

namespace {

void buildStartUp(Engine& e) {
  Object& o = e.createObject("StartUp");
  o.addComponent<startingLevel>().environmentName = "MainMenu";
  auto& title = e.createObject("Splash", &o).addComponent<Text>();
  title.text = "Wild Haul";
  title.rect = {300, 200, 200, 40};
}

// Until the menu arrives this scene only shows the title.
void buildMainMenu(Engine& e) {
  Object& o = e.createObject("MainMenu");
  auto& title = o.addComponent<Text>();
  title.text = "Wild Haul";
  title.rect = {300, 40, 200, 40};
}

}  // namespace

void registerGameScenes(Engine& engine) {
  engine.addScene("StartUp", buildStartUp, SceneIndex::StartUp);
  engine.addScene("MainMenu", buildMainMenu, SceneIndex::MainMenu);
  engine.addScene("21_EnvironmentLevels", buildEnvironmentScene, SceneIndex::Environment);
  // Every level file is read and checked now, so a bad one stops the game before any level starts.
  for (int n = 1; n < SceneIndex::MainMenu; ++n) {
    const auto file = levelFilePath(n);
    if (!std::filesystem::exists(file)) continue;
    auto data = std::make_shared<const LevelData>(loadLevelFile(file));
    if (data->level != n) throw LevelFileError(file.string(), "level", "must be " + std::to_string(n) + " in this file");
    engine.addScene("Level " + std::to_string(n),
                    [data](Engine& e) { buildLevelScene(e, *data, vehicleTemplates()); }, n);
  }
}

}  // namespace wh
