#pragma once
// A level scene built from a small level file, with the real vehicle templates and physics, for game tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameScenes.h"
#include "content/levels/LevelData.h"
#include "content/levels/LevelScene.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/play/GameControllerScript.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "tests/support/MemoryStore.h"

namespace wh::test {

/// A straight road with four gates and a bay at its end.
inline const char* kSmallLevel = R"({
  "name": "Test Road", "level": 1,
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -10], "to": [0, 120]}],
  "checkpoints": {"points": [{"position": [0, 2, 20]}, {"position": [0, 2, 40]},
                             {"position": [0, 2, 60]}, {"position": [0, 2, 80]}]},
  "destination": {"position": [0, 0, 100], "zoneSize": [4.6, 3, 12],
                  "counters": [[0, 1, 0], [-0.7, 1, -2.2], [0.7, 1, -2.2], [-0.7, 1, 2.2], [0.7, 1, 2.2]]}
})";

class LevelFixture : public ::testing::Test {
 protected:
  Engine engine;
  MemoryStore* store = nullptr;
  std::unique_ptr<PhysicsWorld> physics;

  void SetUp() override {
    auto s = std::make_unique<MemoryStore>();
    store = s.get();
    engine.setStore(std::move(s));
    physics = std::make_unique<PhysicsWorld>(engine);
    AnalyticsSdk::instance().resetMemory();
    engine.addScene("21_EnvironmentLevels", buildEnvironmentScene, 40);
    store->setInt("firstTimeUser", 1);  // as the start-up scene leaves it for a new player
  }
  void TearDown() override {}

  /// Registers the level at build index `index` (and the start-up placeholder at 0, and a placeholder for the
  /// next level), then loads it.
  /// Without `withNext`, no scene follows it (as after the last built level).
  GameControllerScript& loadLevel(int index, const std::string& json = kSmallLevel, bool withNext = true) {
    auto data = std::make_shared<LevelData>(parseLevel(json, "test.json"));
    data->level = index;
    return load(data, index, withNext);
  }
  /// The game's own level `n`, built from its file as the game builds it (no scene follows it); `shipped` holds
  /// what was read.
  GameControllerScript& loadShippedLevel(int n) {
    shipped = std::make_shared<LevelData>(loadLevelFile(levelFileOf(n)));
    return load(shipped, n, false);
  }
  std::shared_ptr<LevelData> shipped;

  GameControllerScript& load(std::shared_ptr<LevelData> data, int index, bool withNext) {
    engine.addScene(
        "Home", [](Engine& e) { e.createObject("Home"); }, 0);
    engine.addScene(
        "Level", [data](Engine& e) { buildLevelScene(e, *data, vehicleTemplates()); }, index);
    if (withNext && index + 1 < 40)
      engine.addScene(
          "Next", [](Engine& e) { e.createObject("Next level"); }, index + 1);
    engine.loadSceneNow(index);
    engine.step(0.02);
    return controller();
  }
  GameControllerScript& controller() {
    auto* gc = engine.findObjectOfType<GameControllerScript>();
    if (!gc) throw std::runtime_error("no level controller");
    return *gc;
  }
  /// Through the control dialog and the engine start, as a player would.
  void startPlaying(GameControllerScript& gc) {
    gc.controlSelectionOpt(0);
    gc.toggleEngine();
  }
  const std::vector<std::string>& events() { return AnalyticsSdk::instance().events(); }
  bool sent(const std::string& e) { return std::find(events().begin(), events().end(), e) != events().end(); }
};

}  // namespace wh::test
