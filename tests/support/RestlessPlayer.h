#pragma once
// A player who does not follow the script: seeded random taps on the buttons a finger can reach and at random
// points of the canvas, random bound keys pressed and held as the window feeds them, a finger held on the pedals,
// pauses and resumes at any moment, for a while; then the built-in driver takes over, as a script's
// `autopilot on` does, and must clear the level. The whole game runs in-process as the program sets it up, frame
// by frame, and after every frame the HUD is held against the level controller's state.
#include <cstdint>
#include <string>
#include <vector>

namespace wh::test {

/// One restless run.
struct RestlessPlan {
  int level = 1;
  int vehicle = 0;
  uint64_t seed = 1;                     ///< the game's and the player's random source
  double restlessSeconds[2] = {20, 40};  ///< the random phase lasts between these (unscaled seconds)
};

/// What one run found.
struct RestlessReport {
  bool cleared = false;             ///< the level ended cleared
  std::vector<std::string> faults;  ///< what went wrong, each the first time it did, with its moment
  std::string trace;                ///< every input the player gave, one a line, with its moment
  std::string logTail;              ///< the debug log's last lines
  std::string replayFile;           ///< the run's recording (written on failure), for `wildhaul --replay`
  double handover = 0;              ///< unscaled seconds at which the driver took over
  double gameSeconds = 0;           ///< game seconds the last start of the level lasted to its end
  int starts = 0;                   ///< times the level started (a restart counts)

  /// Everything a failed test prints: the faults, the trace, the recording and the log's tail.
  std::string describe(const RestlessPlan& plan) const;
};

/// Plays `plan` to the level's end or its time limit (the countdown plus 60 s of game time after the level's
/// last start). Writes the recording to the test's temporary directory when a fault is found.
RestlessReport playRestlessly(const RestlessPlan& plan);

}  // namespace wh::test
