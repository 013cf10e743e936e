// Cost of one engine frame: components with an Update and pending timed calls.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

struct Spinner : wh::Component {
  float angle = 0;
  Spinner() {
    bindMethod("Tick", [this] { angle += 1; });
  }
  void Update() override { angle += static_cast<float>(engine().time().deltaTime); }
};

void BM_EngineFrame(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  const int calls = static_cast<int>(state.range(1));
  wh::Engine engine;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < components; ++i) spinners.push_back(&engine.createObject("s").addComponent<Spinner>());
  // Pending calls far in the future: the frame must not pay for each of them.
  for (int i = 0; i < calls; ++i) spinners[static_cast<size_t>(i) % spinners.size()]->invoke("Tick", 1e6 + i);
  engine.step(0.02);
  for (auto _ : state) engine.step(0.02);
  state.counters["components"] = components;
  state.counters["pending_calls"] = static_cast<double>(engine.pendingCallCount());
}
BENCHMARK(BM_EngineFrame)->Args({1000, 1000})->Args({1000, 0})->Unit(benchmark::kMicrosecond);

// A repeating one-second tick on each of 1,000 components: the countdown pattern at scale.
void BM_EngineFrameRepeatingCalls(benchmark::State& state) {
  wh::Engine engine;
  for (int i = 0; i < 1000; ++i) engine.createObject("s").addComponent<Spinner>().invokeRepeating("Tick", i * 0.001, 1);
  engine.step(0.02);
  for (auto _ : state) engine.step(0.02);
}
BENCHMARK(BM_EngineFrameRepeatingCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
