#include "content/GameScenes.h"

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

void buildEnvironment(Engine& e) { e.createObject("Environment"); }

}  // namespace

void registerGameScenes(Engine& engine) {
  engine.addScene("StartUp", buildStartUp, SceneIndex::StartUp);
  engine.addScene("MainMenu", buildMainMenu, SceneIndex::MainMenu);
  engine.addScene("21_EnvironmentLevels", buildEnvironment, SceneIndex::Environment);
}

}  // namespace wh
