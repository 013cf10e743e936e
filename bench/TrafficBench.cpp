// The grand tour (level 21): 50 traffic cars on a 4.6 km loop while the built-in driver tows a trailer round it.
// How many seconds of game time one second of machine time simulates headless, what each driving car's traffic
// component costs a frame, the frame beside Bullet's own
// step for the same bodies, and the same with the distance optimiser switched off (every car driving).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/lib/Autopilot.h"
#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/PrefKeys.h"
#include "game/play/GameControllerScript.h"
#include "game/vehicle/Load.h"
#include "game/vehicle/Traffic.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

namespace {

struct Tour {
  wh::Engine engine;
  std::unique_ptr<wh::PhysicsWorld> physics;
  explicit Tour(bool optimiser) {
    engine.setHeadless(true);
    engine.setStore(std::make_unique<wh::test::MemoryStore>());
    engine.log().setVerbose(false);
    physics = std::make_unique<wh::PhysicsWorld>(engine);
    wh::Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
    wh::registerGameScenes(engine);
    wh::prefs::SelectedVehicle.set(engine.store(), 2);  // the tractor with its trailer
    wh::prefs::FirstTimeUser.set(engine.store(), 1);
    wh::Object& pilot = engine.createObject("Autopilot");
    engine.dontDestroyOnLoad(pilot);
    pilot.addComponent<wh::Autopilot>().afterLevel = wh::Autopilot::AfterLevel::Stay;
    engine.loadSceneNow(21);
    engine.step(0.02);
    if (!optimiser)
      if (auto* load = engine.findObjectOfType<wh::Load>()) load->distance = 1e9f;
    engine.runFor(12);  // dialog answered, engine started, driving
  }
  bool playing() {
    auto* gc = engine.findObjectOfType<wh::GameControllerScript>();
    return gc && gc->currentState == wh::GameControllerScript::GameState::isGamePlay;
  }
  int carsDriving() {
    int n = 0;
    for (auto* t : engine.findObjectsOfType<wh::Traffic>()) n += t->enabled() && t->AI->activeSelf();
    return n;
  }
};

// One frame; "overhead" is the frame's cost as a multiple of Bullet's own step inside it (same bodies, same run).
void frames(benchmark::State& state, bool optimiser) {
  Tour s(optimiser);
  double bullet = 0, total = 0, driving = 0, n = 0;
  for (auto _ : state) {
    const double b0 = s.physics->bulletSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    s.engine.step(0.02);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    bullet += s.physics->bulletSeconds() - b0;
    if (static_cast<long>(n++) % 50 == 0) driving += s.carsDriving();
  }
  state.counters["traffic_cars"] = static_cast<double>(s.engine.findObjectsOfType<wh::Traffic>(true).size());
  state.counters["cars_driving"] = n > 0 ? driving / std::ceil(n / 50) : 0;
  state.counters["bodies"] = s.physics->bullet().getNumCollisionObjects();
  state.counters["overhead"] = bullet > 0 ? total / bullet : 0;
  state.counters["game_s_per_s"] = total > 0 ? 0.02 * n / total : 0;
}
void BM_GrandTourFrame(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_GrandTourFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);
void BM_GrandTourFrameEveryCarOn(benchmark::State& state) { frames(state, false); }
BENCHMARK(BM_GrandTourFrameEveryCarOn)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// Bullet alone stepping the same world (terrain, traffic bodies, vehicle, trailer, trigger volumes).
void BM_GrandTourBulletStepOnly(benchmark::State& state) {
  Tour s(true);
  auto& world = s.physics->bullet();
  for (auto _ : state) world.stepSimulation(0.02, 0, 0.02);
  state.counters["bodies"] = world.getNumCollisionObjects();
}
BENCHMARK(BM_GrandTourBulletStepOnly)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

namespace {

// One look-out per driving car per frame: the car-wide swept box beside the single centre ray it replaced, timed
// on the same cars in the same frames (every car on, so all fifty look). "box_over_ray" is the ratio.
void BM_GrandTourLookOutPerCar(benchmark::State& state) {
  Tour s(false);
  std::vector<wh::Traffic*> cars;
  for (auto* t : s.engine.findObjectsOfType<wh::Traffic>())
    if (t->lookOutWidth > 0) cars.push_back(t);
  double ray = 0, box = 0, looks = 0;
  auto time = [&](float width) {
    for (wh::Traffic* t : cars) t->lookOutWidth = width;
    const auto t0 = std::chrono::steady_clock::now();
    for (wh::Traffic* t : cars) t->lookForObstacles();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
  const float width = cars.empty() ? 0 : cars.front()->lookOutWidth;
  bool boxFirst = false;
  for (auto _ : state) {
    s.engine.step(0.02);
    // Bodies' bounds are brought up to date by the first query after a step: not part of either look-out.
    s.physics->raycast({0, 1000, 0}, {0, 1, 0}, 1);
    // Alternate which goes first, so neither always finds the caches warm.
    if ((boxFirst = !boxFirst)) {
      box += time(width);
      ray += time(0);
    } else {
      ray += time(0);
      box += time(width);
    }
    for (wh::Traffic* t : cars) t->lookOutWidth = width;
    looks += static_cast<double>(cars.size());
  }
  state.counters["cars"] = static_cast<double>(cars.size());
  state.counters["ray_us_per_car"] = looks > 0 ? 1e6 * ray / looks : 0;
  state.counters["box_us_per_car"] = looks > 0 ? 1e6 * box / looks : 0;
  state.counters["box_over_ray"] = ray > 0 ? box / ray : 0;
}
BENCHMARK(BM_GrandTourLookOutPerCar)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace

namespace {

// What the traffic component of one driving car costs per frame (its look-out, the ring check, righting itself):
// every car on, each car's Update timed once more after the frame, on the same cars in the same frames.
void BM_GrandTourTrafficPerCar(benchmark::State& state) {
  Tour s(false);
  const std::vector<wh::Traffic*> cars = s.engine.findObjectsOfType<wh::Traffic>();
  double spent = 0, updates = 0;
  for (auto _ : state) {
    s.engine.step(0.02);
    s.physics->raycast({0, 1000, 0}, {0, 1, 0}, 1);  // bounds brought up to date: not the cars' cost
    const auto t0 = std::chrono::steady_clock::now();
    for (wh::Traffic* t : cars) t->Update();
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    updates += static_cast<double>(cars.size());
  }
  state.counters["cars"] = static_cast<double>(cars.size());
  state.counters["traffic_us_per_car"] = updates > 0 ? 1e6 * spent / updates : 0;
}
BENCHMARK(BM_GrandTourTrafficPerCar)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
