/*
 * Turns the text of a script into a list of typed commands, or into an error for the first line
 * that does not fit. parseScript takes the text line by line, drops comments and blanks, splits
 * off the first word and lets it choose how the rest is checked. The helpers before it give an
 * empty optional for text that is not a number in range, and the branch that asked turns that into
 * a message. Nothing is carried out here, and ranges are checked now, so a returned command holds
 * only numbers within its limits.
 */
#include "app/lib/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/Input.h"

namespace wh {

namespace {

// A script's own text quoted in an error, cut so that a line of a megabyte does not become the message.
std::string inQuotes(std::string_view text) {
  constexpr size_t kMost = 60;
  // Built by appending: GCC 12 at -O3 warns falsely on a literal + string (-Wrestrict).
  std::string out(1, '\'');
  out.append(text.substr(0, kMost));
  if (text.size() <= kMost) return out.append(1, '\'');
  // A text of 61 characters shows its first 60, then ...' (61 characters).
  return out.append("...' (").append(std::to_string(text.size())).append(" characters)");
}

std::string trim(const std::string& s) {
  // The '\r' is there for files with Windows line ends: getline removes only the '\n'.
  const size_t a = s.find_first_not_of(" \t\r");
  // Without this a blank string would reach substr with npos as its start, which throws.
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A typo such as "wait 30000000" must not run for ever: one day of game time is the most a line may ask for.
constexpr double kLongestSeconds = 24 * 60 * 60;

std::optional<double> seconds(const std::string& s) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string must be the number: "5s" stops before the end and is refused, and so is an
  // empty string. from_chars also reads "nan" and "inf"; a NaN would pass both range comparisons,
  // hence isfinite.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < 0 || v > kLongestSeconds)
    return std::nullopt;
  return v;
}

// Whitespace-separated words.
std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A point coordinate of the reference canvas; points off the canvas are refused (a tap there reaches nothing).
std::optional<float> coordinate(const std::string& s, float limit) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The limit itself is accepted: with 800, "800" passes and "800.5" does not. The check is made
  // on the double, before rounding to float could bring a value just over the limit back onto it.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < 0 || v > limit) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace

// The caller gets the whole list or an error, never the commands read before a bad line. An empty
// text gives an empty list.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // line in the file.
    ++lineNo;
    // A '#' cuts the line wherever it stands, as there is no quoting: "click A#1" names the button
    // "A".
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    const std::string line = trim(raw);
    if (line.empty()) continue;
    const size_t sp = line.find_first_of(" \t");
    const std::string cmd = line.substr(0, sp);
    // Only the ends are trimmed, so "click Play Again" keeps "Play Again" as one argument.
    const std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
    auto fail = [&](const std::string& why) { return ScriptError{lineNo, why}; };
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Quit;
    c.line = lineNo;
    if (cmd == "wait") {
      auto s = seconds(rest);
      if (!s) return fail("wait needs a number of seconds from 0 to 86400 (one day), got " + inQuotes(rest));
      c.kind = ScriptCommand::Kind::Wait;
      c.seconds = *s;
    } else if (cmd == "key") {
      if (!keyFromName(rest)) return fail("unknown key " + inQuotes(rest));
      c.kind = ScriptCommand::Kind::Key;
      c.arg = rest;
    } else if (cmd == "click") {
      if (rest.empty()) return fail("click needs a button name");
      c.kind = ScriptCommand::Kind::Click;
      c.arg = rest;
    } else if (cmd == "tap") {
      const auto w = words(rest);
      std::optional<float> x, y;
      // With a wrong number of words both stay empty, so the one test below covers a bad count and
      // a bad number.
      if (w.size() == 2) x = coordinate(w[0], 800), y = coordinate(w[1], 480);
      if (!x || !y) return fail("tap needs a point X Y of the 800x480 canvas, got " + inQuotes(rest));
      c.kind = ScriptCommand::Kind::Tap;
      c.x1 = *x;
      c.y1 = *y;
    } else if (cmd == "drag") {
      const auto w = words(rest);
      std::optional<float> x1, y1, x2, y2;
      std::optional<double> s;
      if (w.size() == 5)
        x1 = coordinate(w[0], 800), y1 = coordinate(w[1], 480), x2 = coordinate(w[2], 800), y2 = coordinate(w[3], 480),
        s = seconds(w[4]);
      if (!x1 || !y1 || !x2 || !y2 || !s)
        return fail("drag needs X1 Y1 X2 Y2 of the 800x480 canvas and 0 to 86400 seconds, got " + inQuotes(rest));
      c.kind = ScriptCommand::Kind::Drag;
      c.x1 = *x1, c.y1 = *y1, c.x2 = *x2, c.y2 = *y2;
      c.seconds = *s;
    } else if (cmd == "quit") {
      if (!rest.empty()) return fail("quit takes no argument");
      c.kind = ScriptCommand::Kind::Quit;
    } else if (cmd == "network") {
      if (rest != "on" && rest != "off") return fail("network needs 'on' or 'off'");
      c.kind = ScriptCommand::Kind::Network;
      c.arg = rest;
    } else if (cmd == "sensor") {
      if (rest != "on" && rest != "off")
        return fail("sensor needs 'on' or 'off' (the device has a tilt sensor or not)");
      c.kind = ScriptCommand::Kind::Sensor;
      c.arg = rest;
    } else if (cmd == "tilt") {
      double v = 0;
      auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
      // Parsed here because the helpers refuse negative numbers.
      if (rest.empty() || ec != std::errc() || p != rest.data() + rest.size() || !std::isfinite(v) || v < -1 || v > 1)
        return fail("tilt needs how far the device is turned, from -1 (left) to 1 (right), got " + inQuotes(rest));
      c.kind = ScriptCommand::Kind::Tilt;
      c.x1 = static_cast<float>(v);
    } else if (cmd == "hold") {
      std::istringstream words(rest);
      std::string control, secs, extra;
      // A missing word leaves its string empty, which seconds refuses; a third word lands in extra
      // and is refused below.
      words >> control >> secs >> extra;
      static const char* const kControls[] = {"gas",        "brake",      "left",        "right",    "AnimalForward",
                                              "AnimalBack", "AnimalLeft", "AnimalRight", "AnimalRun"};
      if (std::find(std::begin(kControls), std::end(kControls), control) == std::end(kControls))
        return fail(
            "hold needs a control: gas, brake, left, right, or the animal's AnimalForward, AnimalBack, "
            "AnimalLeft, AnimalRight, AnimalRun");
      auto s = seconds(secs);
      if (!s || !extra.empty())
        return fail("hold needs a number of seconds from 0 to 86400 (one day) after the control");
      c.kind = ScriptCommand::Kind::Hold;
      c.arg = control;
      c.seconds = *s;
    } else if (cmd == "autopilot") {
      if (rest != "on" && rest != "off") return fail("autopilot needs 'on' or 'off'");
      c.kind = ScriptCommand::Kind::Autopilot;
      c.arg = rest;
    } else if (cmd == "ads") {
      std::istringstream words(rest);
      std::string what, result, extra;
      words >> what >> result >> extra;
      // Words fill in order, so an empty result already means that extra is empty.
      const bool ok =
          ((what == "ready" || what == "none") && result.empty()) ||
          (what == "result" && (result == "finished" || result == "skipped" || result == "failed") && extra.empty());
      if (!ok) return fail("ads needs 'ready', 'none' or 'result finished|skipped|failed'");
      c.kind = ScriptCommand::Kind::Ads;
      c.arg = what;
      c.arg2 = result;
    } else {
      return fail("unknown command " + inQuotes(cmd));
    }
    // An unknown command has returned by now, so the Quit set at the top is never stored by
    // accident.
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace wh
