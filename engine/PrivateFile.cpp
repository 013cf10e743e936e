#include "engine/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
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

namespace {

// Temporary names are the file's own name, ".part-", this process's id and a counter: two copies of the game on
// one data directory, or two writes of one copy, never share one.
constexpr std::string_view kPartMark = ".part-";

std::string partName(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.string() + std::string(kPartMark) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

bool writePrivateFile(const std::filesystem::path& file, std::string_view text, std::string& why) {
  const std::string tmp = partName(file);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    why = "cannot write " + tmp + ": " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool written = done == text.size() && ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!written || ::rename(tmp.c_str(), file.c_str()) != 0) {
    why = "cannot write " + file.string() + ": " + std::strerror(written ? errno : err);
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

void removeStaleParts(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string prefix = file.filename().string() + std::string(kPartMark);
  const auto now = fs::file_time_type::clock::now();
  for (auto it = fs::directory_iterator(file.parent_path(), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    const auto age = now - it->last_write_time(ec);
    if (!ec && age > std::chrono::minutes(1)) fs::remove(it->path(), ec);
  }
}

}  // namespace wh
