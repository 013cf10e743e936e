#pragma once
// One level played by the built-in driver in a child copy of the program, headless, in a fresh data directory;
// and many of them side by side.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wh::series {

/// What to play.
struct LevelRunSpec {
  int level = 1;
  int vehicle = 0;
  uint64_t seed = 7;
  double maxSeconds = 0;  ///< simulated; 0: twice the countdown and a minute more
};

/// What the run left behind.
struct LevelRunResult {
  LevelRunSpec desc;
  int status = -1;            ///< the program's exit status
  std::string problem;        ///< why the run says nothing (no start, killed, no driver's result), else empty
  bool ended = false;         ///< the driver saw the level end
  bool cleared = false;       ///< ... and it was cleared
  int secondsLeft = 0;        ///< on the clock at the end
  int metresDriven = 0;       ///< by the driver while the clock ran
  double gameSeconds = 0;     ///< simulated seconds from the start of the run to the level's end
  double wallSeconds = 0;     ///< real seconds the run took
  std::string analytics;      ///< analytics.jsonl as written
  std::string score;          ///< the stored "Score", "" when absent
  std::string levelsCleared;  ///< the stored "LevelsCleared", "" when absent
  std::string log;            ///< wildhaul.log
  std::string output;         ///< standard output and error
};

/// Plays one level with `program` (the game's binary).
LevelRunResult runLevel(const std::filesystem::path& program, const LevelRunSpec& desc, int countdown);

/// Plays every desc, `jobs` at a time; results in the order of the specs. `countdowns[i]` belongs to `specs[i]`.
std::vector<LevelRunResult> runLevels(const std::filesystem::path& program, const std::vector<LevelRunSpec>& specs,
                                      const std::vector<int>& countdowns, int jobs);

/// As many runs side by side as the machine has cores, or $WILDHAUL_JOBS when set.
int defaultJobs();

/// The driver's result line in a log ("Autopilot: level 4 cleared with 93 s left after 412 m, at 180.04 s"), read
/// into `r`; false when there is none.
bool readDriverResult(const std::string& log, LevelRunResult& r);

}  // namespace wh::series
