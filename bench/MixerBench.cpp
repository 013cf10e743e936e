// The mixer's cost per second of sound: what the audio thread spends on a typical moment of a level (one
// engine, the indicator ticking, a horn, the music) and on its parts alone.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "frontend/audio/Mixer.h"
#include "frontend/audio/MusicPlayer.h"

using namespace wh::frontend::audio;

namespace {

constexpr int kBlock = 1024;  // frames per device callback

void mixSecond(benchmark::State& state, bool vehicle, bool effects, bool music) {
  Mixer m;
  MusicPlayer player;
  if (music) {
    std::string why;
    if (!player.load(kDefaultSoundFont, std::filesystem::path(WILDHAUL_ASSETS_DIR) / "music", why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    player.play(Tune::Level, true);
    m.setMusic(&player);
    m.setMusicGain(0.8f);
  }
  if (vehicle) {
    VehicleState s;
    s.engine = {1600, 0.8f, 2};
    s.speedKmh = 35;
    m.setVehicle(1, s, {0.6f, 0.1f});
  }
  if (effects) {
    m.play(2, std::make_shared<const Pcm>(renderEffect(Effect::IndicatorTick)), true, 0, {0.5f, 0});
    m.play(3, std::make_shared<const Pcm>(renderEffect(Effect::HornHigh, 30)), true, 0, {0.5f, -0.2f});
  }
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    for (int i = 0; i < 44100 / kBlock; ++i) m.render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("time per ~1 s of sound");
}

void BM_MixLevelMoment(benchmark::State& s) { mixSecond(s, true, true, true); }
void BM_MixEngineOnly(benchmark::State& s) { mixSecond(s, true, false, false); }
void BM_MixEffectsOnly(benchmark::State& s) { mixSecond(s, false, true, false); }
void BM_MixMusicOnly(benchmark::State& s) { mixSecond(s, false, false, true); }
BENCHMARK(BM_MixLevelMoment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixEngineOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixEffectsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixMusicOnly)->Unit(benchmark::kMillisecond);

}  // namespace
