#include "engine/store/Db.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "engine/store/Files.h"

namespace wh::store {
namespace {

// The one definition of the table; a save whose table reads otherwise was not made by the game.
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)";
// What SQLite adds for the primary key.
constexpr const char* kKeyIndex = "sqlite_autoindex_prefs_1";

// Floats go into `value` as REAL, which holds every float exactly (±inf and -0 included), so other tools read
// plain numbers. SQLite stores a NaN REAL as NULL, so a NaN is written as the text "nan:" plus its 32-bit
// pattern in hex instead, keeping sign and payload.
constexpr const char* kNanPrefix = "nan:";

std::string nanText(float f) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%s%08x", kNanPrefix, std::bit_cast<uint32_t>(f));
  return buf;
}

bool parseNan(std::string_view s, float& out) {
  const size_t prefix = std::strlen(kNanPrefix);
  if (s.size() != prefix + 8 || s.substr(0, prefix) != kNanPrefix) return false;
  uint32_t bits = 0;
  for (char c : s.substr(prefix)) {
    bits <<= 4;
    if (c >= '0' && c <= '9')
      bits |= uint32_t(c - '0');
    else if (c >= 'a' && c <= 'f')
      bits |= uint32_t(c - 'a' + 10);
    else
      return false;
  }
  out = std::bit_cast<float>(bits);
  return std::isnan(out);
}

// SQLite URI file names need every byte outside the unreserved set escaped.
std::string uriPath(const std::filesystem::path& file) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : file.string()) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("-._~/", c)) {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string_view columnText(sqlite3_stmt* st, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return p ? std::string_view(p, size_t(sqlite3_column_bytes(st, col))) : std::string_view();
}

// Decodes one row's value; false for a kind or value type this store never writes.
bool decode(std::string_view kind, sqlite3_stmt* st, int col, Value& v) {
  const int type = sqlite3_column_type(st, col);
  if (kind == "int") {
    if (type != SQLITE_INTEGER) return false;
    const sqlite3_int64 i = sqlite3_column_int64(st, col);
    if (i < INT32_MIN || i > INT32_MAX) return false;
    v.kind = StoreKind::Int;
    v.i = int32_t(i);
    return true;
  }
  if (kind == "float") {
    v.kind = StoreKind::Float;
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
      v.f = float(sqlite3_column_double(st, col));
      return true;
    }
    return type == SQLITE_TEXT && parseNan(columnText(st, col), v.f);
  }
  if (kind == "text") {
    if (type == SQLITE_NULL) return false;
    v.kind = StoreKind::Text;
    v.s = columnText(st, col);
    return true;
  }
  return false;
}

/// A statement finalized when it goes out of scope (after any error has been read from the connection).
struct Statement {
  sqlite3_stmt* st = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(st); }
};

}  // namespace

bool DbError::readOnly() const {
  switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH: return true;
    default: return false;
  }
}

DbError DbError::refusal(std::string text) { return {SQLITE_CANTOPEN, false, std::move(text)}; }

bool Db::fail(DbError& err, int code) {
  err.code = code;
  err.damaged = (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT;
  err.full = (code & 0xff) == SQLITE_FULL;
  err.text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  if (db_ && sqlite3_system_errno(db_) != 0) err.text += " (" + errnoText(sqlite3_system_errno(db_)) + ")";
  return false;
}

bool Db::exec(const char* sql, DbError& err) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK || fail(err, rc);
}

bool Db::open(const std::filesystem::path& file, Mode mode, DbError& err) {
  close();
  mode_ = mode;
  const std::string name = mode == Mode::Write
                               ? file.string()
                               : "file:" + uriPath(file) + (mode == Mode::Read ? "?mode=ro" : "?immutable=1");
  // One thread at a time uses a connection (the game thread opens and loads, then only the writer touches it): no
  // lock round every call, which was a fifth of loading a large save.
  const int flags =
      (mode == Mode::Write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  bool ok = rc == SQLITE_OK || fail(err, rc);
  if (ok) {
    sqlite3_extended_result_codes(db_, 1);
    // A foreign file may carry triggers or views: never let its schema run anything but plain SQL.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(db_, 250);  // another tool reading the save may briefly hold a lock
    // Until the file has proved to be ours, closing must not checkpoint a -wal into it or delete that -wal:
    // a damaged save is moved aside exactly as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  if (ok && mode == Mode::Write && sqlite3_db_readonly(db_, "main") == 1) {
    err = {SQLITE_READONLY, false, "the file is not writable"};
    ok = false;
  }
  // Schema first: a foreign file must be moved aside exactly as it was, not switched to WAL.
  ok = ok && checkSchema(err);
  if (ok && mode == Mode::Write) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // WAL: a commit appends to the log without rewriting the file, and a process killed mid-commit leaves the last
    // whole transaction. synchronous=NORMAL skips the fsync per commit; a killed game still keeps every commit
    // (it is in the OS cache), only a power cut may drop the last few, and never damages the file. Checkpoints and
    // closing do sync, so settings are on the platter once the game exits.
    ok = exec("PRAGMA journal_mode=WAL", err) && exec("PRAGMA synchronous=NORMAL", err) &&
         exec("PRAGMA journal_size_limit=1048576", err) && (hasTable_ || (hasTable_ = exec(kCreateTable, err))) &&
         tagSave(err);
    const char* upsert =
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    int rc2 = ok ? sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) : SQLITE_OK;
    if (ok && rc2 == SQLITE_OK)
      rc2 =
          sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr);
    ok = ok && (rc2 == SQLITE_OK || fail(err, rc2));
    if (ok) {
      // Our hook replaces the automatic checkpoint, which would otherwise run inside a commit.
      sqlite3_wal_hook(
          db_,
          [](void* self, sqlite3*, const char*, int pages) {
            static_cast<Db*>(self)->walPages_ = pages;
            return SQLITE_OK;
          },
          this);
    }
  }
  if (!ok) close();
  return ok;
}

bool Db::tagSave(DbError& err) {
  Statement read;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &read.st, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(read.st);
  if (rc != SQLITE_ROW) return fail(err, rc);
  int64_t id = sqlite3_column_int64(read.st, 0);
  sqlite3_reset(read.st);  // a statement still stepping would keep the schema locked
  if (id == 0) {
    std::random_device seed;
    id = std::uniform_int_distribution<int64_t>(1, INT32_MAX)(seed);
    const std::string set = "PRAGMA user_version = " + std::to_string(id);
    // Into the file itself at once: the log of a save whose file carries no id cannot be checked (Wal.h).
    if (!exec(set.c_str(), err) || !exec("PRAGMA wal_checkpoint(TRUNCATE)", err)) return false;
  }
  const std::string stamp = "PRAGMA user_version = " + std::to_string(id);
  rc = sqlite3_prepare_v3(db_, stamp.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stamp_, nullptr);
  return rc == SQLITE_OK || fail(err, rc);
}

bool Db::checkSchema(DbError& err) {
  // The first statement to read the file: this is where a non-database shows up.
  Statement info;
  int rc = sqlite3_prepare_v2(db_, "SELECT lower(name), pk FROM pragma_table_info('prefs')", -1, &info.st, nullptr);
  int columns = 0;
  bool ours = true;
  while (rc == SQLITE_OK && (rc = sqlite3_step(info.st)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    ++columns;
    const std::string_view name = columnText(info.st, 0);
    const bool pk = sqlite3_column_int(info.st, 1) != 0;
    ours = ours && (name == "key" ? pk : (name == "kind" || name == "value") && !pk);
  }
  if (rc != SQLITE_DONE) return fail(err, rc);
  if (columns > 0) {
    hasTable_ = true;
    if (columns != 3 || !ours) {
      err = {0, true, "its prefs table has a different layout"};
      return false;
    }
    return onlyOurSchema(err);
  }
  Statement count;
  rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'", -1,
                          &count.st, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(count.st);
  if (rc != SQLITE_ROW) return fail(err, rc);
  if (sqlite3_column_int(count.st, 0) > 0) {
    err = {0, true, "it holds other data than settings"};
    return false;
  }
  hasTable_ = false;  // an empty file: a new store (Write mode creates the table)
  return true;
}

bool Db::onlyOurSchema(DbError& err) {
  // A trigger, a view or an extra index would run or change with every write (a trigger can delete each one).
  Statement all;
  int rc = sqlite3_prepare_v2(db_, "SELECT type, name, ifnull(sql, '') FROM sqlite_schema", -1, &all.st, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(all.st)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    const std::string_view type = columnText(all.st, 0), name = columnText(all.st, 1), sql = columnText(all.st, 2);
    if (type == "table" && name == "prefs") {
      if (sql == kCreateTable) continue;
      err = {0, true, "its prefs table is not defined as the game defines it"};
      return false;
    }
    if (type == "index" && name == kKeyIndex) continue;
    err = {0, true, "it holds a " + std::string(type) + " '" + std::string(name) + "' the game did not create"};
    return false;
  }
  return rc == SQLITE_DONE || fail(err, rc);
}

bool Db::load(const std::function<void(std::string_view, Value&&)>& row, size_t& skipped, DbError& err) {
  if (!hasTable_) return true;
  Statement all;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &all.st, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(all.st)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    Value v;
    if (sqlite3_column_type(all.st, 0) != SQLITE_NULL && decode(columnText(all.st, 1), all.st, 2, v)) {
      row(columnText(all.st, 0), std::move(v));
    } else {
      ++skipped;
    }
  }
  return rc == SQLITE_DONE || fail(err, rc);
}

size_t Db::rowEstimate() {
  // Rows get rising rowids, so the largest is at least the count; deletions only make it an overestimate.
  Statement last;
  if (!hasTable_ || sqlite3_prepare_v2(db_, "SELECT max(rowid) FROM prefs", -1, &last.st, nullptr) != SQLITE_OK ||
      sqlite3_step(last.st) != SQLITE_ROW)
    return 0;
  return size_t(std::clamp<sqlite3_int64>(sqlite3_column_int64(last.st, 0), 0, 1 << 22));
}

bool Db::commit(const Changes& changes, bool clearFirst, DbError& err) {
  if (!writable()) {
    err = {SQLITE_READONLY, false, "the file is not open for writing"};
    return false;
  }
  if (!exec("BEGIN IMMEDIATE", err)) return false;
  bool ok = sqlite3_step(stamp_) == SQLITE_DONE || fail(err, sqlite3_errcode(db_));
  sqlite3_reset(stamp_);
  ok = ok && (!clearFirst || exec("DELETE FROM prefs", err));
  std::string nan;
  for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
    const std::string& key = it->first;
    const Value& v = it->second;
    sqlite3_stmt* st = v.kind == StoreKind::None ? erase_ : upsert_;
    sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
    switch (v.kind) {
      case StoreKind::Int:
        sqlite3_bind_text(st, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(st, 3, v.i);
        break;
      case StoreKind::Float:
        sqlite3_bind_text(st, 2, "float", 5, SQLITE_STATIC);
        if (std::isnan(v.f)) {
          nan = nanText(v.f);
          sqlite3_bind_text(st, 3, nan.data(), int(nan.size()), SQLITE_STATIC);
        } else {
          sqlite3_bind_double(st, 3, double(v.f));
        }
        break;
      case StoreKind::Text:
        sqlite3_bind_text(st, 2, "text", 4, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, v.s.data(), int(v.s.size()), SQLITE_STATIC);
        break;
      case StoreKind::None: break;
    }
    const int rc = sqlite3_step(st);
    ok = rc == SQLITE_DONE || fail(err, rc);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
  ok = ok && exec("COMMIT", err);
  if (!ok && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

void Db::checkpointIfLarge() {
  // Small, so the log never takes much of a nearly full disk (the log restarts from its start after a checkpoint):
  // a save of a whole game is a few dozen pages, and commits are few (a frame that changes nothing costs none).
  if (db_ && walPages_ >= 16) sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool Db::checkpointTruncate() {
  if (!db_) return false;
  int logged = 0, copied = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &logged, &copied);
  if (rc != SQLITE_OK) return false;
  walPages_ = 0;
  return logged == copied;
}

void Db::close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(stamp_);
  upsert_ = erase_ = stamp_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  hasTable_ = false;
  walPages_ = 0;
}

}  // namespace wh::store
