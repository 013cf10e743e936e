#pragma once
// The tables made from level runs: the level table of assets/levels/README.md (between its two markers, written
// by the level report and nowhere else) and the results table of a run of the level matrix.
#include <optional>
#include <string>
#include <vector>

#include "app/lib/series/LevelRun.h"
#include "app/lib/series/LevelSeries.h"

namespace wh::series {

/// The lines around the README's level table.
inline constexpr const char* kTableBegin =
    "<!-- level table: written by `wildhaul-levels report --write`; change the levels or the driver, not this -->";
inline constexpr const char* kTableEnd = "<!-- end of level table -->";

/// The seed of every run the README table is made from.
inline constexpr unsigned kReportSeed = 7;

/// The fewest seconds the built-in driver may have left on the clock when it clears a level. It drives a clean
/// line at a steady pace; with less to spare, a player who misses a gate or stalls once has no chance.
inline constexpr int kMinSecondsLeft = 60;

/// Why a run leaves too little time ("level 20 with vehicle 0: 42 s left, under 60"); empty when it is cleared
/// with enough left, or did not end cleared (that is a failure of its own).
std::string tightness(const LevelRunResult& r);

/// The README's level table (markdown, with the markers) from one run per level, `runs[i]` for `levels[i]`.
std::string readmeTable(const std::vector<SeriesLevel>& levels, const std::vector<LevelRunResult>& runs);

/// The table between the markers in `readme`, markers included; nothing when the markers are missing.
std::optional<std::string> markedTable(const std::string& readme);

/// `readme` with the table between the markers replaced by `table`; nothing when the markers are missing.
std::optional<std::string> replaceMarkedTable(const std::string& readme, const std::string& table);

/// A plain-text table of runs: level, vehicle, cleared, seconds left, game seconds, wall seconds.
std::string resultsTable(const std::vector<LevelRunResult>& runs);

}  // namespace wh::series
