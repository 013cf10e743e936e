#pragma once
// A level in a real window, built as the game builds it, with driving begun as a player begins it: the objective
// goes with the control dialog, the buttons are chosen and the engine started.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/levels/LevelData.h"
#include "content/levels/LevelScene.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "frontend/Window.h"
#include "game/play/GameControllerScript.h"
#include "tests/support/MemoryStore.h"

namespace wh::test {

struct LevelInAWindow {
  Engine engine;
  std::unique_ptr<PhysicsWorld> physics;
  frontend::Window window;

  /// Builds the level from its file's text as level `number`; `before` sets the save up first. A fatal failure
  /// when the level or the window does not come up.
  void open(const std::string& levelText, int number = 4, const std::function<void(Engine&)>& before = {}) {
    engine.setStore(std::make_unique<MemoryStore>());
    physics = std::make_unique<PhysicsWorld>(engine);
    engine.store().setInt("firstTimeUser", 1);
    if (before) before(engine);
    auto data = std::make_shared<LevelData>(parseLevel(levelText, "level.json"));
    engine.addScene("21_EnvironmentLevels", buildEnvironmentScene, 40);
    engine.addScene(
        "Home", [](Engine& e) { e.createObject("Home"); }, 0);
    engine.addScene(
        "Level", [data](Engine& e) { buildLevelScene(e, *data, vehicleTemplates()); }, number);
    engine.loadSceneNow(number);
    engine.step(0.02);
    auto* gc = engine.findObjectOfType<GameControllerScript>();
    ASSERT_NE(gc, nullptr);
    gc->controlSelectionFunction();
    gc->controlSelectionOpt(0);
    gc->toggleEngine();
    frontend::WindowOptions options;
    options.sound = false;
    ASSERT_TRUE(window.open(engine, options)) << window.error();
    window.setPaced(false);
  }
  /// Steps and draws for `seconds` of game time.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      engine.step(0.02);
      window.draw(engine);
    }
  }
};

}  // namespace wh::test
