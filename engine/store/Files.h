#pragma once
// File-system chores of the settings store: the data directory, the one-writer lock, moving a damaged save aside.
#include <filesystem>
#include <string>

namespace wh::store {

/// strerror for an errno value.
std::string errnoText(int err);

/// Makes sure `dir` exists (creating it, mode 0700) and can be searched; throws StoreError otherwise.
void prepareDataDir(const std::filesystem::path& dir);

/// True if files can be created in `dir` (by what the game runs as); else `why` says what stands in the way.
bool writableDir(const std::filesystem::path& dir, std::string& why);

/// Outcome of one try at the lock.
enum class LockResult { Held, HeldByOther, Unavailable };

/// An exclusive flock on the data directory's lock file: the copy of the game holding it is the only writer.
class DirLock {
 public:
  DirLock() = default;
  ~DirLock() { release(); }
  DirLock(const DirLock&) = delete;
  DirLock& operator=(const DirLock&) = delete;

  /// Tries once without waiting; on failure `why` says what stood in the way.
  LockResult acquire(const std::filesystem::path& lockFile, std::string& why);
  /// True while this copy holds the lock.
  bool held() const { return fd_ >= 0; }
  /// Gives the lock up (the file stays: removing it would let two copies lock different files).
  void release();

 private:
  int fd_ = -1;
};

/// Creates `file` empty with mode 0600 unless it exists; SQLite gives its -wal and -shm the same mode.
bool createPrivateFile(const std::filesystem::path& file, std::string& why);

/// True if anything (even a dangling link) sits at `p`.
bool somethingAt(const std::filesystem::path& p);

/// Renames `file` and its -wal/-shm to `file`.broken-YYYYMMDD-HHMMSS (plus -N when taken); returns the new name
/// of the main file, or an empty path with `why` set. A -wal that cannot be moved is deleted, since SQLite would
/// otherwise replay it into the fresh file.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string& why);

/// Renames only `file`-wal (and its -shm) the same way, keeping the save; returns the new name of the -wal.
std::filesystem::path moveLogAside(const std::filesystem::path& file, std::string& why);

/// For a symbolic link at `file` whose target does not exist, that target; else empty.
std::filesystem::path danglingTarget(const std::filesystem::path& file);

}  // namespace wh::store
