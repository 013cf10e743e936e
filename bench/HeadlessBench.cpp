// The headless program's figures: how fast the game starts (to its first frame and to a menu a player could use),
// level 1 played from the engine's start to the clear, and the whole game from a fresh save, in game seconds per
// second of machine time. Headless as the program runs it: what only a player sees is not kept up to date.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/lib/Autopilot.h"
#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/PrefKeys.h"
#include "game/menu/MainMenuScript.h"
#include "game/play/GameControllerScript.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

namespace {

using Clock = std::chrono::steady_clock;
double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// A fresh game as the headless program makes it: engine, store, physics, the scenes of the build list.
struct Game {
  wh::Engine engine;
  std::unique_ptr<wh::PhysicsWorld> physics;
  Game() {
    engine.setHeadless(true);
    engine.setStore(std::make_unique<wh::test::MemoryStore>());
    engine.log().setVerbose(false);
    engine.seed(2);
    physics = std::make_unique<wh::PhysicsWorld>(engine);
    wh::Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
    wh::registerGameScenes(engine);
  }
  wh::Autopilot& pilot() {
    wh::Object& o = engine.createObject("Autopilot");
    engine.dontDestroyOnLoad(o);
    return o.addComponent<wh::Autopilot>();
  }
};

// From nothing to the first frame of the start-up scene ("first_frame_ms"), and on to the main menu standing with
// its buttons live ("menu_ms"; the start-up scene's own 2.5 s of splash are game time, a few hundred frames).
void BM_HeadlessStartUp(benchmark::State& state) {
  double first = 0, menu = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Game g;
    g.engine.loadSceneNow(wh::SceneIndex::StartUp);
    g.engine.step(0.02);
    first += since(t0);
    for (int i = 0; i < 1000 && !g.engine.findObjectOfType<wh::MainMenuScript>(); ++i) g.engine.step(0.02);
    g.engine.step(0.02);  // the menu's Start
    menu += since(t0);
    state.PauseTiming();
    if (!g.engine.findObjectOfType<wh::MainMenuScript>()) state.SkipWithError("the main menu never came");
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = 1e3 * first / n;
  state.counters["menu_ms"] = 1e3 * menu / n;
}
BENCHMARK(BM_HeadlessStartUp)->Unit(benchmark::kMillisecond)->Iterations(10);

// Level 1 with the first vehicle, as `wildhaul --headless --autoplay --level 1` plays it: the start-up (scenes,
// level, world) included. "game_s_per_s" counts the whole run, "startup_ms" its first frame.
void BM_Level1FromStart(benchmark::State& state) {
  double game = 0, wall = 0, startup = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Game g;
    g.pilot().afterLevel = wh::Autopilot::AfterLevel::Quit;
    wh::prefs::SelectedVehicle.set(g.engine.store(), 0);
    wh::prefs::LoadLevel.set(g.engine.store(), 1);
    g.engine.loadSceneNow(1);
    g.engine.step(0.02);
    startup += since(t0);
    while (!g.engine.app().quitRequested() && g.engine.time().unscaledTime < 300) g.engine.step(0.02);
    wall += since(t0);
    game += g.engine.time().unscaledTime;
  }
  state.counters["game_s_per_s"] = wall > 0 ? game / wall : 0;
  state.counters["startup_ms"] = 1e3 * startup / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Level1FromStart)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole game from a fresh save, menus and all, until the driver has played every level it can reach.
void BM_WholeGameFreshSave(benchmark::State& state) {
  double game = 0, wall = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Game g;
    g.pilot().playWholeGame();
    g.engine.loadSceneNow(wh::SceneIndex::StartUp);
    while (!g.engine.app().quitRequested() && g.engine.time().unscaledTime < 8000) g.engine.step(0.02);
    wall += since(t0);
    game += g.engine.time().unscaledTime;
    state.counters["levels_cleared"] = wh::prefs::LevelsCleared.get(g.engine.store());
  }
  state.counters["game_s_per_s"] = wall > 0 ? game / wall : 0;
}
BENCHMARK(BM_WholeGameFreshSave)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
