/*
 * Keeps the names of logged events in memory and, while a file is open, also appends each as a
 * JSON line.
 */
#include "packages/analytics/AnalyticsSdk.h"

#include <stdexcept>
#include <nlohmann/json.hpp>

#include "engine/PrivateFile.h"

namespace wh {

AnalyticsSdk& AnalyticsSdk::instance() {
  static AnalyticsSdk sdk;
  return sdk;
}

bool AnalyticsSdk::open(const std::filesystem::path& file, std::string& why) {
  // Closing first means a failed open leaves no file, so later events go to memory only.
  close();
  if (file.empty()) return true;
  file_ = openPrivateAppend(file, why);
  return file_ != nullptr;
}

void AnalyticsSdk::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void AnalyticsSdk::logEvent(const std::string& name, double gameSeconds) {
  if (failSends) throw std::runtime_error("analytics service unavailable");
  if (file_) {
    // Round to milliseconds so two runs of the same game write the same file.
    const double t = static_cast<double>(static_cast<long long>(gameSeconds * 1000.0 + 0.5)) / 1000.0;
    const std::string line = nlohmann::json{{"event", name}, {"time", t}}.dump() + "\n";
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)
      throw std::runtime_error("cannot write analytics event");
  }
  // Reached only once the write and flush succeeded: an event that throws is not listed.
  events_.push_back(name);
}

}  // namespace wh
