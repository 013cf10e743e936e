/*
 * Fans each line out to a bounded memory capture, an optional file and, when verbose, standard
 * error; the search methods see only what the capture still holds.
 */
#include "engine/Log.h"

#include <algorithm>

#include "engine/PrivateFile.h"

namespace wh {

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::write(std::string_view line, bool echo) {
  // Dropping the oldest line before adding keeps the capture at kCaptureLimit or below.
  if (lines_.size() >= kCaptureLimit) lines_.pop_front();
  lines_.emplace_back(line);
  if (file_) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    unflushed_ = true;
  }
  if (verbose_ && echo) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

void Log::writeOnce(std::string_view topic, std::string_view line) {
  // The insertion reports whether the topic was new, so a later line under the same topic is
  // dropped even if its text differs.
  if (onceTopics_.emplace(topic).second) write(line);
}

bool Log::openFile(const std::filesystem::path& path, std::string& why) {
  if (file_) std::fclose(file_);
  file_ = openPrivateAppend(path, why);
  return file_ != nullptr;
}

void Log::flush() {
  if (!unflushed_) return;
  unflushed_ = false;
  std::fflush(file_);
}

bool Log::contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

size_t Log::count(std::string_view line) const {
  return static_cast<size_t>(std::count(lines_.begin(), lines_.end(), line));
}

bool Log::containsPart(std::string_view part) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace wh
