#pragma once
// The game's menu scene on an in-memory store, with stand-ins for the start-up scene and level 1 (and level 3),
// the shared environment, physics and the game's phrase table. Buttons are tapped at their centres through the hit
// test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameScenes.h"
#include "content/levels/LevelScene.h"
#include "content/menu/MainMenuScene.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UI.h"
#include "game/ads/AdsManager.h"
#include "game/ads/menu_ads.h"
#include "game/menu/MainMenuScript.h"
#include "packages/ads/SimulatedAds.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

namespace wh::test {

struct MenuFixture : ::testing::Test {
  Engine engine;
  std::unique_ptr<PhysicsWorld> physics;
  ads::SimulatedAds& sim = ads::SimulatedAds::instance();
  Localization& loc = Localization::instance();
  using Screen = MainMenuScript::MainMenuState;

  MenuFixture() {
    engine.setStore(std::make_unique<MemoryStore>());
    physics = std::make_unique<PhysicsWorld>(engine);
    sim.reset();
    Singleton<AdsManager>::resetClassState();
    menu_ads::resetClassState();
    AnalyticsSdk::instance().resetMemory();
    loc.reset();
    EXPECT_TRUE(loc.loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
    engine.addScene(
        "StartUp", [](Engine& e) { e.createObject("Start-up scene"); }, SceneIndex::StartUp);
    for (int n : {1, 3})
      engine.addScene(
          "Level " + std::to_string(n), [n](Engine& e) { e.createObject("Level " + std::to_string(n) + " scene"); }, n);
    engine.addScene("21_EnvironmentLevels", buildEnvironmentScene, SceneIndex::Environment);
    registerMainMenuScene(engine);
    set("firstTimeUser", 1);
  }
  ~MenuFixture() override { loc.reset(); }

  /// Opens the menu scene and runs its first frame.
  MainMenuScript& open() {
    engine.loadSceneNow(SceneIndex::MainMenu);
    frame();
    return menu();
  }
  /// Opens the menu scene and waits, as a player does, until its cover has gone and the buttons can be tapped.
  MainMenuScript& openAndWait() {
    MainMenuScript& m = open();
    run(1.6);
    return m;
  }
  MainMenuScript& menu() {
    auto* m = engine.findObjectOfType<MainMenuScript>(true);
    if (!m) throw std::runtime_error("no menu");
    return *m;
  }
  void frame() { engine.step(0.02); }
  void run(double seconds) { engine.runFor(seconds); }

  /// Taps the centre of the active, interactable button of that name through the hit test, as a finger would;
  /// false when there is none or something else would take the tap.
  bool click(const std::string& name) { return tapButton(engine, name).tapped; }
  /// The first object of that name, active or not.
  Object& object(const std::string& name) {
    for (Object* o : engine.liveObjects())
      if (o->name() == name) return *o;
    throw std::runtime_error("no object " + name);
  }
  bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
  std::string text(const std::string& name) { return object(name).getComponent<Text>()->text; }
  /// What the phrase reads in English.
  std::string english(const std::string& key) { return *loc.phrases().find(key, "English"); }

  int get(const std::string& key) { return PlayerPrefs::GetInt(key); }
  void set(const std::string& key, int v) { PlayerPrefs::SetInt(key, v); }
  bool logged(const std::string& line) { return engine.log().contains(line); }
  bool sent(const std::string& event) {
    for (const auto& e : AnalyticsSdk::instance().events())
      if (e == event) return true;
    return false;
  }

  /// Play screen -> level list -> level `level` (1-based) -> showroom.
  void toShowroom(int level = 1) {
    ASSERT_TRUE(click("PlayButton"));
    ASSERT_TRUE(click("Level" + std::to_string(level)));
    ASSERT_EQ(menu().currentState, Screen::VehicleSelectionScreen);
  }
};

}  // namespace wh::test
