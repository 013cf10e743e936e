// The frame budget in the window: level 1 at 800x480 while the built-in driver drives, drawn by the software
// renderer of an X server without a GPU (run under xvfb-run -a -s '-screen 0 800x480x24'). Per quality it reports
// the game thread's time per frame (logic + draw submission, the present apart) and the whole process's CPU per
// frame (the renderer's own threads included). Frames are not paced here: this is the work alone.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/lib/Autopilot.h"
#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Window.h"
#include "game/play/GameControllerScript.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

namespace {

constexpr int kFrames = 600;          // ten seconds of play at 60 frames a second
constexpr double kStep = 1.0 / 60;

double cpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct WindowedLevel {
  wh::Engine engine;
  std::unique_ptr<wh::PhysicsWorld> physics;
  wh::frontend::Window window;
  bool open = false;

  explicit WindowedLevel(int quality) {
    engine.setStore(std::make_unique<wh::test::MemoryStore>());
    engine.log().setVerbose(false);
    physics = std::make_unique<wh::PhysicsWorld>(engine);
    wh::Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
    wh::registerGameScenes(engine);
    wh::frontend::WindowOptions options;
    options.sound = false;
    open = window.open(engine, options);
    if (!open) return;
    window.setPaced(false);
    engine.store().setInt("SelectedVehicle", 0);
    engine.store().setInt("LoadLevel", 1);
    engine.store().setInt("firstTimeUser", 1);
    engine.app().setQualityLevel(quality);
    wh::Object& pilot = engine.createObject("Autopilot");
    engine.dontDestroyOnLoad(pilot);
    pilot.addComponent<wh::Autopilot>().afterLevel = wh::Autopilot::AfterLevel::Stay;
    start();
  }
  void start() {
    engine.loadSceneNow(1);
    engine.runFor(12);  // dialog answered, engine started, driving
    for (int i = 0; i < 30; ++i) frame();  // models uploaded, targets sized
  }
  bool playing() {
    auto* gc = engine.findObjectOfType<wh::GameControllerScript>();
    return gc && gc->currentState == wh::GameControllerScript::GameState::isGamePlay;
  }
  void frame() {
    window.pollEvents(engine);
    engine.step(kStep);
    window.draw(engine);
  }
};

void BM_Level1WindowedFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs an X display: run under xvfb-run -a -s '-screen 0 800x480x24'");
    return;
  }
  WindowedLevel s(static_cast<int>(state.range(0)));
  if (!s.open) {
    state.SkipWithError(("the window does not open: " + s.window.error()).c_str());
    return;
  }
  double logic = 0, scene = 0, ui = 0, present = 0, thread = 0, process = 0;
  for (auto _ : state) {
    if (!s.playing()) {
      state.PauseTiming();
      s.start();
      state.ResumeTiming();
    }
    const double thread0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID), process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto t0 = std::chrono::steady_clock::now();
    s.window.pollEvents(s.engine);
    s.engine.step(kStep);
    logic += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    s.window.draw(s.engine);
    thread += (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0) * 1e3;
    process += (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0) * 1e3;
    const wh::frontend::FrameTimes& t = s.window.lastFrame();
    scene += t.scene;
    ui += t.ui;
    present += t.present;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["logic_ms"] = logic / n;
  state.counters["submit_ms"] = (scene + ui) / n;
  state.counters["game_thread_ms"] = (logic + scene + ui) / n;
  state.counters["present_ms"] = present / n;
  state.counters["thread_cpu_ms"] = thread / n;
  state.counters["process_cpu_ms"] = process / n;
  const wh::frontend::RenderStats stats = s.window.sceneStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["shadow_casters"] = stats.shadowCasters;
  state.counters["objects"] = static_cast<double>(s.engine.objectCount());
  state.SetLabel(state.range(0) <= 0 ? "low" : state.range(0) == 1 ? "medium" : "high");
}
BENCHMARK(BM_Level1WindowedFrame)->Arg(2)->Arg(1)->Arg(0)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
