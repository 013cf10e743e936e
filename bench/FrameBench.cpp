// The frame budget in the window: level 1 (and level 17, for its water) at 800x480 while the built-in driver
// drives, drawn by the software renderer of an X server without a GPU (run under xvfb-run -a -s '-screen 0
// 800x480x24'). Per quality it reports the game thread's time per frame (logic + draw submission, the present
// apart) and the whole process's CPU per frame (the renderer's own threads included). Frames are not paced here:
// this is the work alone.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/lib/Autopilot.h"
#include "content/GameScenes.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/Render.h"
#include "engine/physics/PhysicsWorld.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Window.h"
#include "game/PrefKeys.h"
#include "game/play/GameControllerScript.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

namespace {

constexpr int kFrames = 600;  // ten seconds of play at 60 frames a second
// Every frame advances the simulation by the same amount, however long it took to compute, so the
// 600 frames cover the same play time on a slow machine.
constexpr double kStep = 1.0 / 60;

// Seconds on a CPU clock. Only differences between two readings of the same clock mean anything
// here.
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

  int level;

  WindowedLevel(int quality, int levelNumber) : level(levelNumber) {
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
    wh::prefs::SelectedVehicle.set(engine.store(), 0);
    wh::prefs::LoadLevel.set(engine.store(), level);
    wh::prefs::FirstTimeUser.set(engine.store(), 1);
    engine.app().setQualityLevel(quality);
    wh::Object& pilot = engine.createObject("Autopilot");
    engine.dontDestroyOnLoad(pilot);
    pilot.addComponent<wh::Autopilot>().afterLevel = wh::Autopilot::AfterLevel::Stay;
    start();
  }
  void start() {
    engine.loadSceneNow(level);            // a level's scene is its number
    engine.runFor(12);                     // dialog answered, engine started, driving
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

void BM_LevelWindowedFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs an X display: run under xvfb-run -a -s '-screen 0 800x480x24'");
    return;
  }
  WindowedLevel s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
  state.SetLabel(std::string(state.range(0) <= 0   ? "low"
                             : state.range(0) == 1 ? "medium"
                                                   : "high") +
                 ", level " + std::to_string(state.range(1)));
}
// Level 1 on each quality; level 17 drives along a causeway between two long lakes, what the water costs.
BENCHMARK(BM_LevelWindowedFrame)
    ->Args({2, 1})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({2, 17})
    ->Args({0, 17})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// What the player's marker (the projector over the truck) costs a frame: level 1 with it (arg 1) and with it
// switched off (arg 0), in one run, so the two read as a ratio on a shared machine.
void BM_PlayerMarkerFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs an X display: run under xvfb-run -a -s '-screen 0 800x480x24'");
    return;
  }
  const bool marker = state.range(1) != 0;
  WindowedLevel s(static_cast<int>(state.range(0)), 1);
  if (!s.open) {
    state.SkipWithError(("the window does not open: " + s.window.error()).c_str());
    return;
  }
  double process = 0;
  for (auto _ : state) {
    if (!s.playing()) {
      state.PauseTiming();
      s.start();
      state.ResumeTiming();
    }
    for (wh::Projector* p : s.engine.findObjectsOfType<wh::Projector>(true)) p->setEnabled(marker);
    const double process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    s.frame();
    process += (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0) * 1e3;
  }
  state.counters["process_cpu_ms"] = process / static_cast<double>(state.iterations());
  state.SetLabel(std::string(marker ? "marker" : "no marker") + (state.range(0) <= 0 ? ", low" : ", high"));
}
BENCHMARK(BM_PlayerMarkerFrame)
    ->Args({2, 1})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// A crowded level: 3000 objects (crates, posts and one shared model) spread over 600 m around a camera that drives
// along; what instancing and culling keep the submission at.
void BM_ThreeThousandObjectsFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs an X display: run under xvfb-run -a -s '-screen 0 800x480x24'");
    return;
  }
  wh::Engine engine;
  engine.setStore(std::make_unique<wh::test::MemoryStore>());
  auto model = std::make_shared<wh::Mesh>();
  // The rim gets the indexes 0 to 23, which the triangles below rely on.
  for (int i = 0; i < 24; ++i) {  // a small fan, enough to stand for a tree
    const float a = 6.2831853f * static_cast<float>(i) / 24;
    model->vertices.push_back({{std::cos(a), 0, std::sin(a)}, {std::cos(a), 0.3f, std::sin(a)}, {0.2f, 0.5f, 0.2f, 1}});
  }
  // The tip must be added after the rim, as the triangles refer to it by index 24.
  model->vertices.push_back({{0, 4, 0}, {0, 1, 0}, {0.2f, 0.6f, 0.2f, 1}});
  // Each triangle joins two neighbours on the rim with the tip. The remainder closes the ring: the
  // last one is 23, 0, 24.
  for (uint32_t i = 0; i < 24; ++i) model->indices.insert(model->indices.end(), {i, (i + 1) % 24, 24});
  auto ground = std::make_shared<wh::Material>();
  ground->color = {0.4f, 0.6f, 0.3f, 1};
  ground->texture = "grass";
  wh::Object& g = engine.createObject("Ground");
  auto& gr = g.addComponent<wh::Renderer>();
  gr.shape = wh::Shape::Plane;
  gr.size = {800, 0, 800};
  gr.material = ground;
  // Eight materials shared by all the objects, 375 for each, rather than one per object, so that
  // objects can have a material in common. The colour runs from red 0.2 and blue 0.7 to red 0.9
  // and blue 0.14.
  std::vector<wh::MaterialRef> paints;
  for (int i = 0; i < 8; ++i) {
    paints.push_back(std::make_shared<wh::Material>());
    paints.back()->color = {0.2f + 0.1f * static_cast<float>(i), 0.4f, 0.7f - 0.08f * static_cast<float>(i), 1};
  }
  // A fixed seed gives the same layout on every run, so results can be compared.
  uint32_t seed = 12345;
  auto next = [&seed] {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The upper 24 bits
    // divided by 2^24 give a value from 0 up to but not including 1, and a float holds 24 bits
    // exactly.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 3000; ++i) {
    wh::Object& o = engine.createObject("Thing");
    // Maps 0 to 1 onto -300 to 300 metres, so 0.5 lands at 0. Values in braces are evaluated from
    // left to right, so x is drawn before z on every compiler.
    o.transform().setPosition({next() * 600 - 300, 0.5f, next() * 600 - 300});
    o.transform().setEulerAngles({0, next() * 360, 0});
    auto& r = o.addComponent<wh::Renderer>();
    r.material = paints[static_cast<size_t>(i) % paints.size()];
    // The remainder splits the 3000 objects into three groups of 1000: 0 gets the shared mesh, 1
    // is a box and 2 a cylinder.
    if (i % 3 == 0) r.mesh = model;
    r.shape = i % 3 == 1 ? wh::Shape::Box : wh::Shape::Cylinder;
  }
  wh::Object& cam = engine.createObject("Camera");
  cam.addComponent<wh::Camera>();
  wh::frontend::Window window;
  wh::frontend::WindowOptions options;
  options.sound = false;
  if (!window.open(engine, options)) {
    state.SkipWithError(("the window does not open: " + window.error()).c_str());
    return;
  }
  window.setPaced(false);
  engine.app().setQualityLevel(static_cast<int>(state.range(0)));
  double submit = 0, thread = 0, process = 0, z = -250;
  for (auto _ : state) {
    // Half a metre per frame, back to -250 once past 250. In 300 frames the camera goes from
    // -249.5 to -100, so the view changes steadily without a jump.
    z = z > 250 ? -250 : z + 0.5;
    cam.transform().setPosition({0, 3, static_cast<float>(z)});
    const double thread0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID), process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    window.pollEvents(engine);
    engine.step(kStep);
    window.draw(engine);
    thread += (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0) * 1e3;
    process += (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0) * 1e3;
    // Scene and interface only; the present is left out, as in the level benchmark.
    submit += window.lastFrame().scene + window.lastFrame().ui;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["submit_ms"] = submit / n;
  state.counters["thread_cpu_ms"] = thread / n;
  state.counters["process_cpu_ms"] = process / n;
  const wh::frontend::RenderStats stats = window.sceneStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.SetLabel(state.range(0) <= 0 ? "low" : state.range(0) == 1 ? "medium" : "high");
}
// The argument is the quality level: 2 is labelled high and 0 low.
BENCHMARK(BM_ThreeThousandObjectsFrame)->Arg(2)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
