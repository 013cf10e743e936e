/*
 * Spawns the child with its output sent to a file, polls it until it ends or the limit on real
 * time passes, and turns the wait status into a ChildExit. The call blocks its thread until a
 * started child has been reaped or lost. Worker threads of runLevels come here side by side, so
 * its own state is kept in locals.
 */
#include "app/lib/series/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace wh::series {

ChildExit runChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& outputFile, double limitSeconds) {
  ChildExit out;
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), args.begin(), args.end());
  // These pointers point into the strings of words, so words must be complete before they are
  // taken and stay unchanged until the spawn.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order added: standard output must already be the file when standard
  // error becomes a copy of it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // Nothing to read: /dev/null rather than a closed descriptor, which the child's next open would take.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  pid_t pid = 0;
  const int err = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) {
    out.problem = "cannot start " + program.string() + ": " + std::strerror(err);
    return out;
  }

  int st = 0;
  while (true) {
    const pid_t done = waitpid(pid, &st, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      out.problem = std::string("lost the child: ") + std::strerror(errno);
      return out;
    }
    // The kill is sent once; the loop then goes on until waitpid has reaped the child, so no
    // zombie stays behind.
    if (!out.timedOut && elapsed() > limitSeconds) {
      out.timedOut = true;
      kill(pid, SIGKILL);  // our own child, by its id; reaped by the next waitpid
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  out.wallSeconds = elapsed();
  // Tested first, because a child killed at the limit would otherwise be reported as ended by a
  // signal.
  if (out.timedOut) {
    out.problem = "killed after " + std::to_string(static_cast<int>(limitSeconds)) + " s of real time";
  } else if (WIFEXITED(st)) {
    out.status = WEXITSTATUS(st);
  } else if (WIFSIGNALED(st)) {
    out.problem = std::string("ended by signal ") + strsignal(WTERMSIG(st));
  }
  return out;
}

}  // namespace wh::series
