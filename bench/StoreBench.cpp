// Settings store costs: what one frame's writes cost the game thread, and opening a large save.
// Each figure comes with an in-memory or raw-SQLite baseline from the same run, for ratios on a noisy machine.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A scratch directory removed when the benchmarks end.
struct Scratch {
  fs::path root;
  Scratch() {
    std::string tmpl = (fs::temp_directory_path() / "wh-store-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) root = tmpl;
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

std::vector<std::string> frameKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 32; ++i) keys.push_back("garage.truck" + std::to_string(i % 8) + ".setting" + std::to_string(i));
  return keys;
}

/// Context switches of the calling thread so far: voluntary ones (it blocked: a lock, a futex, the disk) and
/// involuntary ones (the system preempted it, as on a busy machine).
struct Switches {
  long waited = 0, preempted = 0;
};
Switches switches() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return {u.ru_nvcsw, u.ru_nivcsw};
}

/// Median, 99th percentile and worst of per-frame times, as counters in microseconds.
void reportFrames(benchmark::State& state, std::vector<double>& us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  state.counters["worst_us"] = us.back();
}

// The game thread's cost of one frame with 32 writes: 32 sets plus endFrame. Arg 0 runs frames back to back, so
// the writer is always busy and frames coalesce; arg 1 leaves 2 ms between frames (untimed), closer to a game
// that renders in between.
void BM_FrameOf32Writes(benchmark::State& state) {
  const bool paced = state.range(0) != 0;
  const fs::path dir = scratch().root / ("frames" + std::to_string(state.range(0)));
  fs::remove_all(dir);
  auto store = wh::Store::open(dir);
  const auto keys = frameKeys();
  std::vector<double> us;
  us.reserve(size_t(1) << 16);
  int32_t n = 0;
  long waits = 0;  // voluntary context switches inside timed frames: a frame that never waits has none
  long preemptedFrames = 0;
  double worstUnpreempted = 0;  // the worst frame the system did not interrupt
  for (auto _ : state) {
    ++n;
    const Switches s0 = switches();
    const auto t0 = Clock::now();
    for (size_t i = 0; i < keys.size(); ++i) {
      switch (i % 4) {
        case 0: store->setInt(keys[i], n); break;
        case 1: store->setFloat(keys[i], float(n) * 0.5f); break;
        case 2: store->setString(keys[i], "route-" + std::to_string(n)); break;
        default: store->setInt(keys[i], int32_t(i)); break;  // unchanged after the first frame
      }
    }
    store->endFrame();
    const double t = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    const Switches s1 = switches();
    waits += s1.waited - s0.waited;
    if (s1.preempted != s0.preempted)
      ++preemptedFrames;
    else
      worstUnpreempted = std::max(worstUnpreempted, t);
    state.SetIterationTime(t * 1e-6);
    us.push_back(t);
    if (paced) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  store->flush();
  state.counters["commits_per_frame"] = double(store->commitCount()) / double(state.iterations());
  state.counters["frame_waits"] = double(waits);
  state.counters["preempted_frames"] = double(preemptedFrames);
  state.counters["worst_unpreempted_us"] = worstUnpreempted;
  reportFrames(state, us);
}
BENCHMARK(BM_FrameOf32Writes)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100000);
// The aim for the paced run: median under 50 us, worst under 0.5 ms over these 10,000 frames.
BENCHMARK(BM_FrameOf32Writes)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10000);

// Baseline: the same 32 writes into a plain hash map, the floor any in-memory store pays.
void BM_FrameOf32WritesPlainMap(benchmark::State& state) {
  const auto keys = frameKeys();
  std::unordered_map<std::string, std::string> map;
  std::vector<double> us;
  int32_t n = 0;
  for (auto _ : state) {
    ++n;
    const auto t0 = Clock::now();
    for (const std::string& k : keys) map[k] = std::to_string(n);
    benchmark::DoNotOptimize(map);
    const double t = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    state.SetIterationTime(t * 1e-6);
    us.push_back(t);
  }
  reportFrames(state, us);
}
BENCHMARK(BM_FrameOf32WritesPlainMap)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100000);

constexpr int kBigSave = 100000;

const fs::path& bigSave() {
  static const fs::path dir = [] {
    const fs::path d = scratch().root / "big";
    auto store = wh::Store::open(d);
    for (int i = 0; i < kBigSave; ++i) {
      const std::string key = "career.delivery" + std::to_string(i);
      switch (i % 3) {
        case 0: store->setInt(key, i); break;
        case 1: store->setFloat(key, float(i) / 7.0f); break;
        default: store->setString(key, "cargo " + std::to_string(i) + " to the north depot"); break;
      }
    }
    store->endFrame();
    store->flush();
    return d;
  }();
  return dir;
}

double rawScan(const fs::path& db);

// Opening a save of 100,000 keys: checks, loads every row into memory, starts the writer. "sqlite_share" is a bare
// SQLite scan of the same rows over the open, both timed in each iteration.
void BM_OpenSaveOf100kKeys(benchmark::State& state) {
  const fs::path& dir = bigSave();
  double opens = 0, scans = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    auto store = wh::Store::open(dir);
    benchmark::DoNotOptimize(store->size());
    opens += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.PauseTiming();
    store.reset();
    scans += rawScan(dir / "settings.db");
    state.ResumeTiming();
  }
  state.counters["keys"] = kBigSave;
  state.counters["sqlite_share"] = opens > 0 ? scans / opens : 0;
}
BENCHMARK(BM_OpenSaveOf100kKeys)->Unit(benchmark::kMillisecond);

// Seconds a bare SQLite scan of every row takes, building nothing.
double rawScan(const fs::path& db) {
  const auto t0 = std::chrono::steady_clock::now();
  sqlite3* h = nullptr;
  sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);  // as the store opens it
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
  size_t bytes = 0;
  while (sqlite3_step(st) == SQLITE_ROW) bytes += size_t(sqlite3_column_bytes(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(h);
  benchmark::DoNotOptimize(bytes);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Baseline: a bare SQLite scan of the same rows without building anything.
void BM_RawScanOf100kKeys(benchmark::State& state) {
  const fs::path db = bigSave() / "settings.db";
  for (auto _ : state) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) bytes += size_t(sqlite3_column_bytes(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(h);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_RawScanOf100kKeys)->Unit(benchmark::kMillisecond);

}  // namespace
