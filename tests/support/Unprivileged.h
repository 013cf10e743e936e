#pragma once
// Runs the program as an ordinary player even when the tests run as root, for whom permissions do not apply.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/Run.h"

namespace wh::test {

/// The account the program is run as under root: "nobody".
inline constexpr unsigned kPlayerId = 65534;

/// Makes `dir` (and what is in it) the player's; returns the command prefix that runs a program as that player.
inline std::string asPlayer(const std::filesystem::path& dir) {
  if (::geteuid() != 0) return "";
  // A file left root's would make the player's run fail for a reason the test is not about.
  auto give = [](const std::filesystem::path& p) {
    if (::lchown(p.c_str(), kPlayerId, kPlayerId) != 0)
      throw std::filesystem::filesystem_error("cannot hand over to the player", p,
                                              std::error_code(errno, std::generic_category()));
  };
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) give(e.path());
  give(dir);
  return "setpriv --reuid=" + std::to_string(kPlayerId) + " --regid=" + std::to_string(kPlayerId) + " --clear-groups ";
}

/// Runs the game as the player who owns `dir`, with `args`.
inline RunResult runGameAsPlayer(const std::filesystem::path& dir, const std::string& args) {
  const std::string prefix = asPlayer(dir);
  return runCommand(prefix + WILDHAUL_BINARY + " " + args);
}

/// Permission bits of `p` (07777), or -1.
inline int modeOf(const std::filesystem::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

/// How often `part` occurs in `text`.
inline size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

}  // namespace wh::test
