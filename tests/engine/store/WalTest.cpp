// Telling the save's own write-ahead log from another database's, down to a frame a kill left half written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/store/Wal.h"
#include "tests/support/Run.h"

namespace fs = std::filesystem;
using namespace wh::store;

namespace {

// A WAL-mode database with the id `id` whose log holds a few committed transactions, left beside it as a kill
// would leave it (the connection is never closed, so nothing is checkpointed).
void makeSaveWithLog(const fs::path& db, int id) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  const std::string setup =
      "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; PRAGMA user_version=" + std::to_string(id) +
      "; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind, value);" + " PRAGMA wal_checkpoint(TRUNCATE);";
  ASSERT_EQ(sqlite3_exec(h, setup.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  for (int i = 0; i < 4; ++i) {
    const std::string tx = "BEGIN; PRAGMA user_version=" + std::to_string(id) +
                           "; INSERT OR REPLACE INTO prefs VALUES('k" + std::to_string(i) + "', 'int', " +
                           std::to_string(i) + "); COMMIT;";
    ASSERT_EQ(sqlite3_exec(h, tx.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // Keep the log as it is: copy it out before the connection's close would checkpoint it away.
  fs::copy_file(db.string() + "-wal", db.string() + "-wal.kept");
  sqlite3_close(h);
  fs::rename(db.string() + "-wal.kept", db.string() + "-wal");
}

std::vector<char> bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void put(const fs::path& p, const std::vector<char>& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(b.data(), static_cast<std::streamsize>(b.size()));
}

TEST(Wal, OwnLogIsReplayableAnotherIsForeignAndATornFrameIsIgnored) {
  wh::test::TempDir d;
  const fs::path mine = d.path / "mine.db", other = d.path / "other.db";
  makeSaveWithLog(mine, 1234);
  makeSaveWithLog(other, 5678);
  std::string why;
  EXPECT_EQ(judgeWal(mine, why), WalVerdict::Replayable);

  // The other database's log beside our save.
  const auto ownLog = bytes(mine.string() + "-wal");
  put(mine.string() + "-wal", bytes(other.string() + "-wal"));
  EXPECT_EQ(judgeWal(mine, why), WalVerdict::Foreign);
  EXPECT_EQ(why, "belongs to another database");

  // Our own log whose last header-page frame was torn: its page holds something else than the id. SQLite would
  // not replay a frame whose checksum fails, so neither does the judge look at it.
  auto torn = ownLog;
  const uint32_t pageSize =
      (uint8_t(torn[8]) << 24) | (uint8_t(torn[9]) << 16) | (uint8_t(torn[10]) << 8) | uint8_t(torn[11]);
  const size_t frame = 24 + pageSize;
  const size_t frames = (torn.size() - 32) / frame;
  ASSERT_GE(frames, 2u);
  size_t last = 0;
  for (size_t i = 0; i < frames; ++i) {
    const size_t at = 32 + i * frame;
    const uint32_t pageNo = (uint8_t(torn[at]) << 24) | (uint8_t(torn[at + 1]) << 16) | (uint8_t(torn[at + 2]) << 8) |
                            uint8_t(torn[at + 3]);
    if (pageNo == 1) last = at;
  }
  ASSERT_NE(last, 0u);
  for (size_t k = 0; k < 4; ++k) torn[last + 24 + 60 + k] = char(0x5a);  // another "id"
  put(mine.string() + "-wal", torn);
  EXPECT_EQ(judgeWal(mine, why), WalVerdict::Replayable) << why;
}

// Something that is not a database where the save should be (a recording written over it, say) with the old
// save's log beside it: replaying the log would turn the file into a database and lose what it holds.
TEST(Wal, ALogBesideAFileThatIsNoDatabaseIsForeignAndAnEmptyFilesLogIsNot) {
  wh::test::TempDir d;
  const fs::path save = d.path / "settings.db";
  makeSaveWithLog(save, 1234);
  const auto log = bytes(save.string() + "-wal");
  std::string why;
  put(save, {'w', 'i', 'l', 'd', 'h', 'a', 'u', 'l', '-', 'r', 'e', 'p', 'l', 'a', 'y', ' ', '1', '\n'});
  EXPECT_EQ(judgeWal(save, why), WalVerdict::Foreign);
  EXPECT_EQ(why, "belongs to no database: the save beside it is not one");
  put(save, {});
  put(save.string() + "-wal", log);
  EXPECT_EQ(judgeWal(save, why), WalVerdict::Replayable);
}

// A fresh save as the game makes it, with a kill landing in its first checkpoint: the file already carries `id`,
// and the log still holds the table's creation, made before the save had an id.
TEST(Wal, TheLogOfAKillDuringAFreshSavesFirstCheckpointIsReplayable) {
  wh::test::TempDir d;
  const fs::path db = d.path / "settings.db";
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(h,
                         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                         " CREATE TABLE prefs(key TEXT PRIMARY KEY, kind, value); PRAGMA user_version=4321;"
                         " PRAGMA wal_checkpoint(PASSIVE);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  fs::copy_file(db.string() + "-wal", db.string() + "-wal.kept");
  sqlite3_close(h);
  fs::rename(db.string() + "-wal.kept", db.string() + "-wal");
  ASSERT_EQ(saveIdOf(db), 4321u);
  std::string why;
  EXPECT_EQ(judgeWal(db, why), WalVerdict::Replayable) << why;

  // A log holding nothing but untagged transactions is still no change of ours.
  const fs::path bare = d.path / "bare.db";
  ASSERT_EQ(sqlite3_open(bare.c_str(), &h), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t(x);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  fs::copy_file(bare.string() + "-wal", db.string() + "-wal", fs::copy_options::overwrite_existing);
  sqlite3_close(h);
  EXPECT_EQ(judgeWal(db, why), WalVerdict::Foreign);
}

}  // namespace
