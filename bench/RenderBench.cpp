// The window's side: how soon the first picture is up, and what the renderer draws per frame at each quality
// (draw calls, vertices, fragments). Needs an X display; Mesa's software renderer under Xvfb is what the figures
// are for (run under xvfb-run -a -s '-screen 0 800x480x24'). Without one each benchmark skips itself.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/lib/Autopilot.h"
#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Window.h"
#include "game/PrefKeys.h"
#include "game/play/GameControllerScript.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool needsDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("needs an X display: run under xvfb-run -a -s '-screen 0 800x480x24'");
  return false;
}

// From opening the window to the first picture shown, as the program starts: the start-up scene (arg 0) or
// straight into level 1 (arg 1, as --level 1), sound included (its device is SDL's disk writer into /dev/null).
// Each start is a fresh process, as a player's is: SDL does not always come back after it is shut down in one.
struct FirstFrame {
  bool ok = false;
  double open = 0, scene = 0, draw = 0;
  char error[200] = {};
};

FirstFrame startOnce(int level) {
  FirstFrame out;
  int fds[2];
  if (pipe(fds) != 0) return out;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    FirstFrame r;
    wh::Engine engine;
    engine.setStore(std::make_unique<wh::test::MemoryStore>());
    engine.log().setVerbose(false);
    wh::Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
    wh::PhysicsWorld physics(engine);
    wh::registerGameScenes(engine);
    if (level > 0) {
      wh::prefs::LoadLevel.set(engine.store(), level);
      wh::prefs::FirstTimeUser.set(engine.store(), 1);
    }
    wh::frontend::Window window;
    const auto t0 = Clock::now();
    if (window.open(engine)) {
      const auto t1 = Clock::now();
      engine.loadSceneNow(level > 0 ? level : wh::SceneIndex::StartUp);
      engine.step(1.0 / 60);
      const auto t2 = Clock::now();
      window.pollEvents(engine);
      window.draw(engine);
      const auto t3 = Clock::now();
      r = {true, ms(t1 - t0), ms(t2 - t1), ms(t3 - t2), {}};
    } else {
      std::snprintf(r.error, sizeof r.error, "%s", window.error().c_str());
    }
    if (write(fds[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(1);
    _exit(0);  // the window and its threads go with the process
  }
  close(fds[1]);
  if (child > 0) {
    if (read(fds[0], &out, sizeof out) != static_cast<ssize_t>(sizeof out)) out = {};
    waitpid(child, nullptr, 0);
  }
  close(fds[0]);
  return out;
}

void BM_FirstWindowFrame(benchmark::State& state) {
  if (!needsDisplay(state)) return;
  setenv("SDL_AUDIODRIVER", "disk", 0);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
  const int level = static_cast<int>(state.range(0));
  double open = 0, scene = 0, draw = 0;
  for (auto _ : state) {
    const FirstFrame r = startOnce(level);
    if (!r.ok) {
      state.SkipWithError((std::string("the window does not open: ") + r.error).c_str());
      return;
    }
    open += r.open;
    scene += r.scene;
    draw += r.draw;
    state.SetIterationTime((r.open + r.scene + r.draw) / 1e3);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["open_ms"] = open / n;
  state.counters["scene_ms"] = scene / n;
  state.counters["first_draw_ms"] = draw / n;
  state.SetLabel(level > 0 ? "level " + std::to_string(level) : std::string("start-up scene"));
}
BENCHMARK(BM_FirstWindowFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// Level 1 while the built-in driver drives, per quality: frames as fast as they come (unpaced), with what each
// frame asked of the rasteriser.
void BM_RendererCounters(benchmark::State& state) {
  if (!needsDisplay(state)) return;
  wh::Engine engine;
  engine.setStore(std::make_unique<wh::test::MemoryStore>());
  engine.log().setVerbose(false);
  wh::PhysicsWorld physics(engine);
  wh::Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
  wh::registerGameScenes(engine);
  wh::frontend::Window window;
  wh::frontend::WindowOptions options;
  options.sound = false;
  if (!window.open(engine, options)) {
    state.SkipWithError(("the window does not open: " + window.error()).c_str());
    return;
  }
  window.setPaced(false);
  wh::prefs::SelectedVehicle.set(engine.store(), 0);
  wh::prefs::LoadLevel.set(engine.store(), 1);
  wh::prefs::FirstTimeUser.set(engine.store(), 1);
  engine.app().setQualityLevel(static_cast<int>(state.range(0)));
  wh::Object& pilot = engine.createObject("Autopilot");
  engine.dontDestroyOnLoad(pilot);
  pilot.addComponent<wh::Autopilot>().afterLevel = wh::Autopilot::AfterLevel::Stay;
  engine.loadSceneNow(1);
  engine.runFor(12);
  auto frame = [&] {
    window.pollEvents(engine);
    engine.step(1.0 / 60);
    window.draw(engine);
  };
  for (int i = 0; i < 30; ++i) frame();
  double drawCalls = 0, vertices = 0, fragments = 0, cpu = 0;
  for (auto _ : state) {
    const double c0 = cpuSeconds();
    frame();
    cpu += cpuSeconds() - c0;
    const wh::frontend::RenderStats& s = window.sceneStats();
    drawCalls += s.drawCalls;
    vertices += static_cast<double>(s.vertices);
    fragments += static_cast<double>(s.fragments);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  state.counters["process_cpu_ms"] = cpu * 1e3 / n;
  state.counters["draw_calls"] = drawCalls / n;
  state.counters["vertices"] = vertices / n;
  state.counters["fragments"] = fragments / n;
  state.SetLabel(state.range(0) <= 0 ? "low" : state.range(0) == 1 ? "medium" : "high");
}
BENCHMARK(BM_RendererCounters)->Arg(2)->Arg(1)->Arg(0)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
