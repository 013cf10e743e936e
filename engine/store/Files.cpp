/*
 * Prepares the directory the settings live in, takes the lock file in it, and renames a damaged
 * save or its log out of the way. The directory check throws StoreError; the other steps report
 * failure through their return value and a reason in `why`. Both move functions first get a free
 * name from brokenName, so an earlier copy is not overwritten. The only state kept between calls
 * is the lock's descriptor in DirLock.
 */
#include "engine/store/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/Store.h"

namespace wh::store {
namespace fs = std::filesystem;

std::string errnoText(int err) { return std::system_category().message(err); }

void prepareDataDir(const fs::path& dir) {
  if (dir.empty()) throw StoreError("No data directory was given for the settings.");
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    const int err = errno;
    // Only a missing path leads to creation; another failure, such as a parent that may not be
    // searched, is reported as it is.
    if (err != ENOENT) throw StoreError("Cannot use data directory " + dir.string() + ": " + errnoText(err));
    std::error_code ec;
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
    if (ec) throw StoreError("Cannot create data directory " + dir.string() + ": " + ec.message());
    // EEXIST means someone else made it since the first stat. The stat below then refills `st` for
    // the directory test.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
      throw StoreError("Cannot create data directory " + dir.string() + ": " + errnoText(errno));
    if (::stat(dir.c_str(), &st) != 0)
      throw StoreError("Cannot use data directory " + dir.string() + ": " + errnoText(errno));
  }
  if (!S_ISDIR(st.st_mode)) throw StoreError("Data directory " + dir.string() + " is not a directory.");
  // Effective ids: a game started through a privilege change must be judged as what it runs as.
  if (::faccessat(AT_FDCWD, dir.c_str(), R_OK | X_OK, AT_EACCESS) != 0)
    throw StoreError("No permission to use data directory " + dir.string() + ": " + errnoText(errno));
}

bool writableDir(const fs::path& dir, std::string& why) {
  // Creating an entry needs search permission on the directory as well as write permission.
  if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return true;
  why = errnoText(errno);
  return false;
}

LockResult DirLock::acquire(const fs::path& lockFile, std::string& why) {
  // A lock still held here would refuse the new attempt, since flock treats a second open of the
  // file as another holder. After a failed call nothing is held.
  release();
  // Never through a link: the lock would be taken, and its mode narrowed, on whatever file the link names.
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    struct stat st {};
    // The mode given to open counts only for a new file, so an existing one of ours is narrowed
    // here.
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 0777) != 0600) ::fchmod(fd, 0600);
  } else {
    why = errnoText(errno);
    // A lock file we may only read still serves: flock does not need write access.
    if (errno == ELOOP) why = "it is a symbolic link, which is not followed";
    fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return LockResult::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may change errno.
    const int err = errno;
    ::close(fd);
    why = errnoText(err);
    return err == EWOULDBLOCK ? LockResult::HeldByOther : LockResult::Unavailable;
  }
  // The descriptor stays open because the lock lasts only as long as it does.
  fd_ = fd;
  return LockResult::Held;
}

void DirLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the flock
  fd_ = -1;
}

bool createPrivateFile(const fs::path& file, std::string& why) {
  // O_EXCL makes the test and the creation one step, so existing content is never touched.
  // Whatever already has the name, even a dangling link, gives EEXIST and counts as success.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return true;
    why = errnoText(errno);
    return false;
  }
  ::fchmod(fd, 0600);  // in case the umask also took away owner bits
  ::close(fd);
  return true;
}

bool somethingAt(const fs::path& p) {
  struct stat st {};
  // An error other than ENOENT counts as occupied, so a name that cannot be checked is not taken
  // for free.
  return ::lstat(p.c_str(), &st) == 0 || errno != ENOENT;
}

namespace {

// `name`.broken-YYYYMMDD-HHMMSS, plus -N while that or its -wal/-shm is taken; empty when all are.
std::string brokenName(const std::string& name, std::string& why) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = name + ".broken-" + stamp;
  auto taken = [](const std::string& n) {
    return somethingAt(n) || somethingAt(n + "-wal") || somethingAt(n + "-shm");
  };
  std::string target = base;
  // The first retry is `base`-2, then `base`-3, up to `base`-9999.
  for (int n = 2; taken(target); ++n) {
    if (n > 9999) {
      why = "too many moved-aside copies";
      return {};
    }
    target = base + "-" + std::to_string(n);
  }
  return target;
}

}  // namespace

fs::path moveLogAside(const fs::path& file, std::string& why) {
  const std::string wal = file.string() + "-wal", shm = file.string() + "-shm";
  // Built on the log's own name, giving `file`-wal.broken-STAMP, with the index at that name plus
  // -shm.
  const std::string target = brokenName(wal, why);
  if (target.empty()) return {};
  if (::rename(wal.c_str(), target.c_str()) != 0) {
    why = errnoText(errno);
    return {};
  }
  // The index of the log goes with it; SQLite rebuilds its own.
  if (somethingAt(shm) && ::rename(shm.c_str(), (target + "-shm").c_str()) != 0 && ::unlink(shm.c_str()) != 0) {
    why = "cannot move " + shm + ": " + errnoText(errno);
    return {};
  }
  return target;
}

fs::path danglingTarget(const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
  // stat follows the link, so ENOENT here means the target is missing; other errors, such as a
  // loop of links, give an empty path.
  if (::stat(file.c_str(), &st) == 0 || errno != ENOENT) return {};
  std::error_code ec;
  fs::path target = fs::read_symlink(file, ec);
  if (ec) return {};
  // A relative link counts from the directory it lies in: /a/save pointing to b/real gives
  // /a/b/real.
  return target.is_absolute() ? target : file.parent_path() / target;
}

fs::path moveAside(const fs::path& file, std::string& why) {
  const std::string target = brokenName(file.string(), why);
  if (target.empty()) return {};
  if (::rename(file.c_str(), target.c_str()) != 0) {
    why = errnoText(errno);
    return {};
  }
  // The suffix goes after the new name (save.broken-STAMP-wal), where SQLite looks for the log of
  // the moved copy.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string from = file.string() + suffix;
    if (!somethingAt(from)) continue;
    if (::rename(from.c_str(), (target + suffix).c_str()) == 0) continue;
    if (::unlink(from.c_str()) == 0) continue;
    why = "cannot move " + from + ": " + errnoText(errno);
    return {};
  }
  return target;
}

}  // namespace wh::store
