#pragma once
// Reading what a run wrote: the lines of wildhaul.log and the event names of analytics.jsonl.
#include <algorithm>
#include <string>
#include <vector>

namespace wh::test {

/// The lines of `text`, without their line ends (a last line without one included).
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t nl = text.find('\n', start);
    out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

/// The "event" of each analytics line, in order (plain search: std::regex trips a false warning in sanitizer
/// builds).
inline std::vector<std::string> eventNames(const std::string& jsonl) {
  std::vector<std::string> out;
  const std::string key = "\"event\":\"";
  for (const auto& l : lines(jsonl)) {
    const size_t at = l.find(key);
    if (at == std::string::npos) continue;
    const size_t from = at + key.size(), to = l.find('"', from);
    if (to != std::string::npos) out.push_back(l.substr(from, to - from));
  }
  return out;
}

/// Index of the first line equal to `line`, or -1.
inline long indexOf(const std::vector<std::string>& log, const std::string& line) {
  const auto it = std::find(log.begin(), log.end(), line);
  return it == log.end() ? -1 : it - log.begin();
}

}  // namespace wh::test
