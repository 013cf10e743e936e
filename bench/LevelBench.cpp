// Level 1 while the built-in driver plays it headless: the cost of one frame beside Bullet's own step for the same
// bodies (with the first vehicle, the one a fresh save drives, and with the tractor and its trailer), and how many
// seconds of game time one second of machine time simulates once the level is under way.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>

#include "app/lib/Autopilot.h"
#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/PrefKeys.h"
#include "game/play/GameControllerScript.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

namespace {

struct Session {
  wh::Engine engine;
  std::unique_ptr<wh::PhysicsWorld> physics;
  explicit Session(int vehicle = 2) {
    engine.setHeadless(true);
    engine.setStore(std::make_unique<wh::test::MemoryStore>());
    engine.log().setVerbose(false);
    physics = std::make_unique<wh::PhysicsWorld>(engine);
    wh::Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
    wh::registerGameScenes(engine);
    wh::prefs::SelectedVehicle.set(engine.store(), vehicle);  // 2: the tractor with its trailer, the most bodies
    wh::prefs::FirstTimeUser.set(engine.store(), 1);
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

// The driver plays level 1 frame after frame; each frame is timed whole, and so is the Bullet step inside it: the
// same world (truck, trailer, vehicle actions, trigger ghosts), the same step (one fixed 0.02 s step with the game's
// own maxSubSteps), the same live controls and synced poses. `Frame` reports the frame, `BulletStep` that step
// alone, both over the same frames of one run; "overhead" is their ratio (the aim is at most 1.2).
struct Timings {
  double frames = 0, bullet = 0;
  int64_t count = 0;
};
Timings playFrames(Session& s, int64_t n) {
  Timings t;
  for (; t.count < n; ++t.count) {
    if (!s.playing()) s.start();
    const double b0 = s.physics->bulletSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    s.engine.step(0.02);
    t.frames += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    t.bullet += s.physics->bulletSeconds() - b0;
  }
  return t;
}

void report(benchmark::State& state, Session& s, const Timings& total) {
  state.counters["objects"] = static_cast<double>(s.engine.objectCount());
  state.counters["bodies"] = s.physics->bullet().getNumCollisionObjects();
  state.counters["overhead"] = total.bullet > 0 ? total.frames / total.bullet : 0;
}

void BM_Level1Frame(benchmark::State& state) {
  Session s(static_cast<int>(state.range(0)));
  Timings total;
  for (auto _ : state) {
    const Timings t = playFrames(s, 1);
    state.SetIterationTime(t.frames);
    total.frames += t.frames;
    total.bullet += t.bullet;
  }
  report(state, s, total);
}
BENCHMARK(BM_Level1Frame)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_Level1BulletStep(benchmark::State& state) {
  Session s(static_cast<int>(state.range(0)));
  Timings total;
  for (auto _ : state) {
    const Timings t = playFrames(s, 1);
    state.SetIterationTime(t.bullet);
    total.frames += t.frames;
    total.bullet += t.bullet;
  }
  report(state, s, total);
}
BENCHMARK(BM_Level1BulletStep)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond)->UseManualTime();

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
