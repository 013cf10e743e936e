#pragma once
// Simulated analytics SDK: logs named events, one JSON object per line in analytics.jsonl.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace wh {

/// The analytics service of the process.
class AnalyticsSdk {
 public:
  static AnalyticsSdk& instance();

  /// Sends events to this file from now on (appending); an empty path keeps them in memory only. False with `why`
  /// set when the file cannot be opened: events are then kept in memory only (analytics is best-effort).
  bool open(const std::filesystem::path& file, std::string& why);
  void close();
  /// Logs one event at `gameSeconds`; throws std::runtime_error when the event cannot be written.
  void logEvent(const std::string& name, double gameSeconds);
  /// Events logged since the last reset, oldest first (tests read them).
  const std::vector<std::string>& events() const { return events_; }
  void resetMemory() { events_.clear(); }
  /// Makes the next sends fail (tests of the sender's error path).
  bool failSends = false;

 private:
  std::FILE* file_ = nullptr;
  std::vector<std::string> events_;
};

}  // namespace wh
