#pragma once
// The program's command line: its options and their checks, the script it names read and parsed, the recording
// it names loaded (whose start options stand for the run's).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/Replay.h"
#include "app/lib/Script.h"

namespace wh {

/// What the command line asked for.
struct Options {
  bool headless = false;
  std::string dataDir;
  std::string assetsDir;
  uint64_t seed = 1;
  double maxSeconds = 0;
  std::string script;
  bool autoplay = false;
  bool verbose = false;
  int level = -1;
  bool levelGiven = false;  ///< --level was typed (a level the scenes must then have)
  int vehicle = -1;
  bool menu2 = false;
  std::string record;
  std::string replay;
  double replaySpeed = 1;
};

/// The checked command line, with what it names read.
struct CommandLine {
  Options options;
  std::vector<ScriptCommand> commands;  ///< the script's, in order
  Replay replay;                        ///< the recording to play (its start options are in `options`)
};

/// Parses and checks the command line, sets the game data's directory and reads the script and the recording.
/// Returns the exit status when the run ends here (help, version, a bad option, a bad script or recording, no game
/// data), with what to say already said; nothing when the run goes on.
std::optional<int> readCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace wh
