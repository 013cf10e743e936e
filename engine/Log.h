#pragma once
// The debug log: plain text lines to a file, to standard error when verbose, and to an in-memory capture.
#include <cstdio>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

/// The debug log sink of one engine.
class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  /// Writes one line to every sink; `echo` false leaves out standard error (for lines already printed there).
  void write(std::string_view line, bool echo = true);
  /// Writes `line` only the first time this log sees `topic` (things worth saying once per run).
  void writeOnce(std::string_view topic, std::string_view line);
  /// Also append lines to this file from now on (the data directory's log); false with `why` set when it cannot
  /// be opened, and lines then go only to the other sinks.
  bool openFile(const std::filesystem::path& path, std::string& why);
  /// Pushes buffered lines to the file (the engine calls it at each frame's end and after an error line).
  void flush();
  /// Echo lines to standard error.
  void setVerbose(bool verbose) { verbose_ = verbose; }
  /// True when lines are echoed to standard error (`--verbose`): a cue for chattier diagnostics.
  bool verbose() const { return verbose_; }

  /// The captured lines, oldest first (the capture keeps the latest `kCaptureLimit`).
  const std::deque<std::string>& lines() const { return lines_; }
  /// True if some captured line equals `line` exactly.
  bool contains(std::string_view line) const;
  /// Number of captured lines equal to `line`.
  size_t count(std::string_view line) const;
  /// True if some captured line contains `part`.
  bool containsPart(std::string_view part) const;
  /// Forgets the captured lines.
  void clear() { lines_.clear(); }

  static constexpr size_t kCaptureLimit = 20000;

 private:
  std::deque<std::string> lines_;
  std::set<std::string, std::less<>> onceTopics_;  // topics writeOnce has said
  std::FILE* file_ = nullptr;
  bool verbose_ = false;
  bool unflushed_ = false;  // lines written to file_ since the last flush
};

}  // namespace wh
