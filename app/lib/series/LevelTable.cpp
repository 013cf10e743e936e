/*
 * Turns level runs into text: a Markdown table for the readme, a plain table of results and a
 * one-line warning for a tight level. The readme table carries its own begin and end markers, so
 * `markedTable` can find it again and `replaceMarkedTable` can swap it for a new one.
 */
#include "app/lib/series/LevelTable.h"

#include <cmath>
#include <cstdio>

namespace wh::series {

namespace {

// Arguments pass through C varargs, so strings must come as `c_str()`; text beyond 255 characters
// is cut.
std::string format(const char* fmt, auto... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

std::string levelLabel(const SeriesLevel& l) { return l.tutorial ? "tutorial" : std::to_string(l.number); }

std::string leftText(const LevelRunResult& r) {
  if (!r.ended) return "no end";
  if (!r.cleared) return "lost";
  // A tight level stands out in the table too, should a table with one be printed.
  return r.secondsLeft < kMinSecondsLeft ? format("%d, under %d", r.secondsLeft, kMinSecondsLeft)
                                         : std::to_string(r.secondsLeft);
}

}  // namespace

// Empty when there is nothing to warn of: a level not cleared, or one with exactly
// `kMinSecondsLeft` or more on the clock.
std::string tightness(const LevelRunResult& r) {
  if (!r.cleared || r.secondsLeft >= kMinSecondsLeft) return "";
  return format("level %d with vehicle %d: %d s left, under %d", r.desc.level, r.desc.vehicle, r.secondsLeft,
                kMinSecondsLeft);
}

std::string readmeTable(const std::vector<SeriesLevel>& levels, const std::vector<LevelRunResult>& runs) {
  std::string t = std::string(kTableBegin) + "\n\n";
  t += "| # | name | fleet | roads (m) | driven (m) | countdown (s) | left (s) |\n";
  t += "|---|---|---|---:|---:|---:|---:|\n";
  for (size_t i = 0; i < levels.size(); ++i) {
    const SeriesLevel& l = levels[i];
    // Runs pair with levels by index, so both lists need the same order; a level beyond the last
    // run shows dashes.
    const LevelRunResult* r = i < runs.size() ? &runs[i] : nullptr;
    t += "| " + levelLabel(l) + " | " + l.name + " | " + fleetName(l.fleet) + " | " +
         std::to_string(static_cast<int>(std::lround(l.roadMetres))) + " | " +
         (r && r->ended ? std::to_string(r->metresDriven) : "-") + " | " + std::to_string(l.countdown) + " | " +
         (r ? leftText(*r) : "-") + " |\n";
  }
  t += "\n" + std::string(kTableEnd);
  return t;
}

std::optional<std::string> markedTable(const std::string& readme) {
  const size_t begin = readme.find(kTableBegin);
  if (begin == std::string::npos) return std::nullopt;
  // Searched from the begin marker on, so an end marker earlier in the text is not taken for the
  // table's.
  const size_t end = readme.find(kTableEnd, begin);
  if (end == std::string::npos) return std::nullopt;
  return readme.substr(begin, end + std::string(kTableEnd).size() - begin);
}

std::optional<std::string> replaceMarkedTable(const std::string& readme, const std::string& table) {
  const auto old = markedTable(readme);
  if (!old) return std::nullopt;
  const size_t begin = readme.find(kTableBegin);
  // The old block includes both markers, so `table` must bring its own or the next replacement
  // finds nothing.
  return readme.substr(0, begin) + table + readme.substr(begin + old->size());
}

std::string resultsTable(const std::vector<LevelRunResult>& runs) {
  std::string t = format("%-6s %-8s %-8s %7s %7s %7s  %s\n", "level", "vehicle", "cleared", "left s", "game s",
                         "wall s", "problem");
  // The temporary string behind `c_str()` lives until the whole statement is done, so the pointer
  // is still valid inside `format`.
  for (const LevelRunResult& r : runs)
    t += format("%-6d %-8d %-8s %7s %7.1f %7.1f  %s\n", r.desc.level, r.desc.vehicle, r.cleared ? "yes" : "NO",
                r.ended ? std::to_string(r.secondsLeft).c_str() : "-", r.gameSeconds, r.wallSeconds, r.problem.c_str());
  return t;
}

}  // namespace wh::series
