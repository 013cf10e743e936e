#pragma once
// The persistent key-value store behind the game's stored settings: one SQLite file, reads from memory,
// the writes of a frame committed together off the game thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wh {

/// Thrown by Store::open when the data directory cannot be used at all.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What a stored key holds.
enum class StoreKind { None, Int, Float, Text };

/// Health of the store as the game sees it; a problem never stops the game, it only stops writes from landing.
struct StoreStatus {
  bool readOnly = false;       ///< the file or directory refuses writes (writes are kept in memory for retry)
  bool lockedByOther = false;  ///< another running copy of the game holds the lock
  bool writeFailing = false;   ///< the last commit failed (full disk, I/O error); it is retried
  bool recovered = false;      ///< a damaged file was moved aside at open
  bool notSaving = false;      ///< the player was told nothing will be saved (read-only data directory, another copy)
  std::string message;         ///< last problem, for the player
};

/// Key-value store on SQLite: table prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value).
class Store {
 public:
  /// Called with a clear one-line message whenever the store has something to report (also goes to stderr).
  using Reporter = std::function<void(const std::string&)>;

  /// Opens (or creates) dir/settings.db. Throws StoreError when dir cannot be created or used.
  static std::unique_ptr<Store> open(const std::filesystem::path& dir, Reporter report = {});
  virtual ~Store() = default;

  /// Reads; a key that is absent or holds another kind gives that kind's absent value.
  virtual int32_t getInt(std::string_view key) const = 0;
  virtual float getFloat(std::string_view key) const = 0;
  virtual std::string getString(std::string_view key) const = 0;
  virtual bool hasKey(std::string_view key) const = 0;
  virtual StoreKind kindOf(std::string_view key) const = 0;

  /// Writes land in memory at once and on disk when the frame ends. Returns false if the store refuses.
  virtual bool setInt(std::string_view key, int32_t value) = 0;
  virtual bool setFloat(std::string_view key, float value) = 0;
  virtual bool setString(std::string_view key, std::string_view value) = 0;
  /// Removes one key or every key (used by tools and tests; the game itself never deletes).
  virtual void deleteKey(std::string_view key) = 0;
  virtual void deleteAll() = 0;

  /// End of a frame: hands this frame's changed keys to the writer thread as one transaction. Never blocks, not even
  /// on the writer: while it holds its lock, the changes wait for the next frame's hand-over.
  virtual void endFrame() = 0;
  /// Blocks until everything handed over so far is committed (or has failed); true if all committed.
  virtual bool flush() = 0;
  /// Number of keys held.
  virtual size_t size() const = 0;
  virtual StoreStatus status() const = 0;
  /// Number of transactions committed to disk since open (lets tests see that no-op frames cost nothing).
  virtual uint64_t commitCount() const = 0;
  /// Counts every write and deletion since open: what a reader read stays true while this stands still.
  virtual uint64_t writeCount() const = 0;
};

}  // namespace wh
