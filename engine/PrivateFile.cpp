#include "engine/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wh {

std::FILE* openPrivateAppend(const std::filesystem::path& path, std::string& why) {
  // Non-blocking only for the open itself: a FIFO at that name must not hang the start-up. A link is never
  // followed: in a shared directory it could point the game's writes at another of the player's files.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0600);
  if (fd < 0) {
    why = errno == ELOOP ? "it is a symbolic link, which is not followed" : std::system_category().message(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, O_APPEND);
  if (st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0600) ::fchmod(fd, 0600);
  std::FILE* f = ::fdopen(fd, "a");
  if (!f) {
    why = std::system_category().message(errno);
    ::close(fd);
  }
  return f;
}

}  // namespace wh
