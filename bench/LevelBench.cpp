// Level 1 while the built-in driver plays it: the cost of one frame beside Bullet's own step for the same
// bodies, and how many seconds of game time one second of machine time simulates headless.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>

#include "app/lib/Autopilot.h"
#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/play/GameControllerScript.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

namespace {

struct Session {
  wh::Engine engine;
  std::unique_ptr<wh::PhysicsWorld> physics;
  Session() {
    engine.setStore(std::make_unique<wh::test::MemoryStore>());
    engine.log().setVerbose(false);
    physics = std::make_unique<wh::PhysicsWorld>(engine);
    wh::Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
    wh::registerGameScenes(engine);
    engine.store().setInt("SelectedVehicle", 2);  // the tractor with its trailer: the most bodies
    engine.store().setInt("firstTimeUser", 1);
    wh::Object& pilot = engine.createObject("Autopilot");
    engine.dontDestroyOnLoad(pilot);
    pilot.addComponent<wh::Autopilot>().afterLevel = wh::Autopilot::AfterLevel::Stay;
    start();
  }
  void start() {
    engine.loadSceneNow(1);
    engine.runFor(12);  // dialog answered, engine started, driving
  }
  bool playing() {
    auto* gc = engine.findObjectOfType<wh::GameControllerScript>();
    return gc && gc->currentState == wh::GameControllerScript::GameState::isGamePlay;
  }
};

// One frame; "bullet_share" is the part of it spent inside Bullet's own step (same bodies, same run), and
// "overhead" the frame's cost as a multiple of that step.
void BM_Level1Frame(benchmark::State& state) {
  Session s;
  double bullet = 0, frames = 0;
  for (auto _ : state) {
    if (!s.playing()) {
      state.PauseTiming();
      s.start();
      state.ResumeTiming();
    }
    const double b0 = s.physics->bulletSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    s.engine.step(0.02);
    frames += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    bullet += s.physics->bulletSeconds() - b0;
  }
  state.counters["objects"] = static_cast<double>(s.engine.objectCount());
  state.counters["bodies"] = s.physics->bullet().getNumCollisionObjects();
  state.counters["overhead"] = bullet > 0 ? frames / bullet : 0;
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond);

// Bullet alone stepping the same world (same bodies, vehicle actions and trigger ghosts), no engine around it.
void BM_Level1BulletStepOnly(benchmark::State& state) {
  Session s;
  auto& world = s.physics->bullet();
  for (auto _ : state) world.stepSimulation(0.02, 0, 0.02);
  state.counters["bodies"] = world.getNumCollisionObjects();
}
BENCHMARK(BM_Level1BulletStepOnly)->Unit(benchmark::kMicrosecond);

// A whole play-through from the engine start to the clear; "game_seconds" is a rate: game seconds per second.
void BM_Level1PlayThrough(benchmark::State& state) {
  Session s;
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.start();
    state.ResumeTiming();
    const double t0 = s.engine.time().unscaledTime;
    while (s.playing() && s.engine.time().unscaledTime - t0 < 120) s.engine.step(0.02);
    simulated += s.engine.time().unscaledTime - t0;
  }
  state.counters["game_seconds"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level1PlayThrough)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
