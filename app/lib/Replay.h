#pragma once
// Recorded runs: the options a run started with and every input fed to it, each at the frame it came in.
// The game is deterministic for a seed, so replaying the inputs at the same frames with the same frame times
// plays the same run again (same analytics, same "Score").
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/store/Value.h"

namespace wh {

/// One input fed to the run before a frame. Text form, one a line: "key NAME" (pressed), "key-down NAME",
/// "key-up NAME" (held from / to), "click NAME", "tap X Y", "press X Y", "move X Y", "release X Y", "cancel"
/// (the pointer's gesture dropped), "wheel X Y NOTCHES", "hold-down CONTROL", "hold-up CONTROL",
/// "pad-down BUTTON", "pad-up BUTTON", "pad-axis AXIS VALUE", "autopilot on|off", "network on|off",
/// "ads ready|none", "ads result R", "dt SECONDS" (frame time from this frame on), "sensor on|off" (the device
/// has a tilt sensor), "acceleration X Y Z" (its reading, m/s² along the screen).
using ReplayAction = InputEvent;

/// How the run was started: what the replay must start the same way.
struct ReplayStart {
  uint64_t seed = 1;
  int level = -1;
  int vehicle = -1;
  bool menu2 = false;
  bool autoplay = false;
};

/// A whole recording.
struct Replay {
  std::string gameVersion;  ///< the version of the game that recorded it
  ReplayStart start;
  /// The save the run started from, every key with its value: a run plays differently from another save.
  std::vector<std::pair<std::string, store::Value>> save;
  struct Entry {
    uint64_t frame = 0;  ///< applied before this frame (0 = the first)
    ReplayAction action;
  };
  std::vector<Entry> entries;  ///< in frame order
  uint64_t frames = 0;         ///< frames the run lasted
};

/// This build's version, as written into recordings.
const char* replayGameVersion();

/// The text form of one action (exact: floats and times read back bit for bit).
std::string formatReplayAction(const ReplayAction& a);

/// The whole file, with its checksum line.
std::string formatReplay(const Replay& r);

/// Why a file was refused.
struct ReplayError {
  std::string message;
};

/// Reads a recording; refuses a damaged file, a file of another format and one recorded by another version.
std::variant<Replay, ReplayError> parseReplay(const std::string& text);

/// Reads and parses a file.
std::variant<Replay, ReplayError> loadReplay(const std::filesystem::path& file);

/// The save in `dataDir` as it is on disk now (empty when there is none or it cannot be read, as the game then
/// starts fresh too).
std::vector<std::pair<std::string, store::Value>> readSave(const std::filesystem::path& dataDir);

/// Writes the file whole (through a temporary file, so a crash never leaves half a recording under the name).
bool saveReplay(const std::filesystem::path& file, const Replay& r, std::string& why);

}  // namespace wh
