#pragma once
// The settings file through the SQLite C API: opening, checking that it is ours, loading, committing.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/store/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wh::store {

/// Why the last call failed.
struct DbError {
  int code = 0;          ///< SQLite result code (0 when the file's content, not SQLite, was the problem)
  bool damaged = false;  ///< the file is not a settings store (garbage, truncated, foreign schema)
  std::string text;      ///< for the player
  bool full = false;     ///< the disk (or a size limit) has no room for the write
  /// The failure is a refusal to write (permissions, read-only file system), not a fault.
  bool readOnly() const;
  /// A refusal to open for writing that did not come from SQLite (e.g. the file cannot be created).
  static DbError refusal(std::string text);
};

/// One connection to the settings file.
class Db {
 public:
  /// How to open: Write may create the table; Read and Immutable never write (Immutable also skips locking and
  /// the WAL, the last resort in a directory where the -shm cannot be created).
  enum class Mode { Write, Read, Immutable };

  Db() = default;
  ~Db() { close(); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  /// Opens an existing file and checks its schema.
  bool open(const std::filesystem::path& file, Mode mode, DbError& err);
  /// Calls `row` for every readable row; rows of unknown kind or value type are counted in `skipped`.
  bool load(const std::function<void(std::string_view, Value&&)>& row, size_t& skipped, DbError& err);
  /// A quick upper estimate of the row count (no scan), to size the in-memory map before loading.
  size_t rowEstimate();
  /// Writes `changes` (after deleting every row if `clearFirst`) as one transaction.
  bool commit(const Changes& changes, bool clearFirst, DbError& err);
  /// Copies the WAL back into the file once it has grown past 16 pages (automatic checkpoints are off so that
  /// this happens here, on the writer thread, and never inside a commit the game waits on).
  void checkpointIfLarge();
  /// Copies the whole WAL back into the file and cuts the WAL to nothing, giving its space back; false when that
  /// could not be done completely (a reader holds part of the log, or the file could not grow).
  bool checkpointTruncate();
  /// True when open for writing.
  bool writable() const { return db_ != nullptr && mode_ == Mode::Write; }
  /// Closes the connection (for a file of ours in Write mode this checkpoints and removes the -wal).
  void close();

 private:
  bool fail(DbError& err, int code);
  bool exec(const char* sql, DbError& err);
  bool checkSchema(DbError& err);
  bool onlyOurSchema(DbError& err);
  bool tagSave(DbError& err);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* stamp_ = nullptr;  // rewrites the save id, so that every commit logs the header page (see Wal.h)
  Mode mode_ = Mode::Read;
  bool hasTable_ = false;
  int walPages_ = 0;
};

}  // namespace wh::store
