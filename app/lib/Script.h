#pragma once
// Scripts for headless play: one command per line, '#' starts a comment.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace wh {

class Engine;

/// One parsed script command.
struct ScriptCommand {
  enum class Kind { Wait, Key, Click, Tap, Drag, Quit, Network, Hold, Autopilot, Ads, Sensor, Tilt } kind = Kind::Quit;
  int line = 0;
  double seconds = 0;                    ///< wait / hold / drag
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< tap (x1, y1) / drag from (x1, y1) to (x2, y2), canvas pixels;
                                         ///< tilt: x1, -1 (turned left) to 1 (right)
  std::string arg;                       ///< key name, button name, control, on/off, ads word
  std::string arg2;                      ///< ads result
};

/// Parse failure: the line number and what is wrong.
struct ScriptError {
  int line = 0;
  std::string message;
};

/// Parses a script text; on the first bad line returns the error instead.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text);

}  // namespace wh
