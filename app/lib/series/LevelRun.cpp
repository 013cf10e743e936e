/*
 * Plays levels in child copies of the program and gathers what each leaves behind. `runLevel`
 * gives the child its own scratch directory, waits for it to exit or be killed, then reads its
 * logs and stored values into a result before the directory goes. `runLevels` spreads such runs
 * over a pool of threads that share one counter. Failures are reported in the result's `problem`
 * text.
 */
#include "app/lib/series/LevelRun.h"

#include <stdlib.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "app/lib/series/ChildProcess.h"
#include "game/PrefKeys.h"

namespace fs = std::filesystem;

namespace wh::series {

namespace {

// Gates add time to the clock, so a level can last longer than its countdown; loading, the objective and the
// ending come on top.
constexpr double kGameSecondsPerCountdown = 2;
constexpr double kSlackSeconds = 60;
// A hung copy is killed: even a sanitizer build on a loaded machine plays several times faster than real time.
constexpr double kWallPerGameSecond = 0.5;

// A file that cannot be opened gives an empty string, so a run that wrote no log still yields a
// result.
std::string readText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One stored value as text, the way an outside tool reads the save; "" when absent.
std::string storedValue(const fs::path& db, const std::string& key) {
  sqlite3* h = nullptr;
  std::string out;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(t);
      sqlite3_finalize(st);
    }
  }
  // Closed even after a failed open, since SQLite usually hands back a handle then too; closing
  // null does nothing.
  sqlite3_close(h);
  return out;
}

// A fresh, owner-only directory, removed when the run has been read.
struct ScratchDir {
  // Stays empty when the directory could not be made, which `runLevel` checks before starting
  // anything.
  fs::path path;
  ScratchDir() {
    std::string tmpl = (fs::temp_directory_path() / "wildhaul-level-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path = tmpl;
  }
  ~ScratchDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

}  // namespace

// Takes the first matching line; without one, `r` is left untouched. The pattern must follow the
// driver's wording exactly, and its groups are read by position.
bool readDriverResult(const std::string& log, LevelRunResult& r) {
  static const std::regex line(
      R"(Autopilot: level (\d+) (cleared|lost) with (\d+) s left after (\d+) m, at ([0-9.]+) s)");
  std::smatch m;
  if (!std::regex_search(log, m, line)) return false;
  r.ended = true;
  r.cleared = m[2] == "cleared";
  r.secondsLeft = std::stoi(m[3]);
  r.metresDriven = std::stoi(m[4]);
  r.gameSeconds = std::stod(m[5]);
  return true;
}

LevelRunResult runLevel(const fs::path& program, const LevelRunSpec& desc, int countdown) {
  LevelRunResult r;
  r.desc = desc;
  ScratchDir dir;
  if (dir.path.empty()) {
    r.problem = "cannot make a scratch directory";
    return r;
  }
  // A countdown of 180 gives 180 * 2 + 60 = 420 simulated seconds, and below a real-time limit of
  // 420 * 0.5 + 60 = 270 seconds.
  const double maxSeconds =
      desc.maxSeconds > 0 ? desc.maxSeconds : countdown * kGameSecondsPerCountdown + kSlackSeconds;
  char limit[32];
  std::snprintf(limit, sizeof limit, "%.0f", maxSeconds);
  const std::vector<std::string> args = {"--headless",    "--autoplay",
                                         "--data-dir",    dir.path.string(),
                                         "--level",       std::to_string(desc.level),
                                         "--vehicle",     std::to_string(desc.vehicle),
                                         "--seed",        std::to_string(desc.seed),
                                         "--max-seconds", limit};
  const ChildExit exit = runChild(program, args, dir.path / "output.txt", maxSeconds * kWallPerGameSecond + 60);
  r.status = exit.status;
  r.wallSeconds = exit.wallSeconds;
  r.problem = exit.problem;
  r.output = readText(dir.path / "output.txt");
  r.log = readText(dir.path / "wildhaul.log");
  r.analytics = readText(dir.path / "analytics.jsonl");
  r.score = storedValue(dir.path / "settings.db", prefs::Score.name);
  r.levelsCleared = storedValue(dir.path / "settings.db", prefs::LevelsCleared.name);
  // The log is parsed even when the child failed, so a result written before a kill still counts;
  // the child's own problem is never overwritten.
  if (!readDriverResult(r.log, r) && r.problem.empty())
    r.problem = "the level did not end within " + std::string(limit) + " s";
  return r;
}

std::vector<LevelRunResult> runLevels(const fs::path& program, const std::vector<LevelRunSpec>& specs,
                                      const std::vector<int>& countdowns, int jobs) {
  std::vector<LevelRunResult> results(specs.size());
  // Each fetch-and-increment hands an index to just one worker, and `results` is sized beforehand,
  // so the threads write separate elements without a lock.
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < specs.size();)
      results[i] = runLevel(program, specs[i], i < countdowns.size() ? countdowns[i] : 800);
  };
  std::vector<std::thread> pool;
  // At least one thread and no more than there are specs: 8 jobs for 3 specs start 3, and an empty
  // list starts one that finds nothing to do.
  const size_t n = std::clamp<size_t>(static_cast<size_t>(std::max(jobs, 1)), 1, std::max<size_t>(specs.size(), 1));
  for (size_t t = 0; t < n; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  return results;
}

int defaultJobs() {
  // Text that is not a positive number falls through to the core count, which may be reported as 0
  // and is then raised to 1.
  if (const char* env = std::getenv("WILDHAUL_JOBS"); env && *env) {
    const int n = std::atoi(env);
    if (n > 0) return n;
  }
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace wh::series
