#pragma once
// Starts a program as a child process without a shell (each argument passed as it is), its output into a file,
// and waits for it with a limit on real time.
#include <filesystem>
#include <string>
#include <vector>

namespace wh::series {

/// How a child process ended.
struct ChildExit {
  int status = -1;         ///< exit status; -1 when it was killed, crashed or could not be started
  bool timedOut = false;   ///< killed at the real-time limit
  double wallSeconds = 0;  ///< real time from start to end
  std::string problem;     ///< why it did not run or end normally, empty when it exited
};

/// Runs `program` with `args`, standard output and error into `outputFile`; after `limitSeconds` of real time
/// the child is killed.
ChildExit runChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& outputFile, double limitSeconds);

}  // namespace wh::series
