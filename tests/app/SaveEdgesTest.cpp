// The save's edges through the program: a log left by another database, a link to nowhere, and a schema the game
// did not make.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "engine/store/Wal.h"
#include "tests/support/Run.h"
#include "tests/support/Unprivileged.h"

extern char** environ;

using namespace wh::test;
namespace fs = std::filesystem;

namespace {

int keyCount(const fs::path& db) {
  sqlite3* h = nullptr;
  int n = -1;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT count(*) FROM prefs", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return n;
}

void exec(const fs::path& db, const char* sql) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
  sqlite3_close(h);
}

std::vector<fs::path> movedAside(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (const std::string n = e.path().filename().string();
        n.rfind(prefix + ".broken-", 0) == 0 && !n.ends_with("-shm") && !n.ends_with("-wal"))
      out.push_back(e.path());
  return out;
}

// Plays the whole game in `dir` and kills it (SIGKILL) once its log holds a few commits.
void killMidRun(const fs::path& dir) {
  const std::string dataDir = dir.string();
  const char* argv[] = {WILDHAUL_BINARY, "--headless",    "--data-dir", dataDir.c_str(),
                        "--autoplay",    "--max-seconds", "100000",     nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, WILDHAUL_BINARY, nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
  const fs::path wal = dir / "settings.db-wal";
  std::error_code ec;
  // Past the fresh save's tagging (its id in the file), so that the log holds commits that carry the id.
  auto committed = [&] {
    return wh::store::saveIdOf(dir / "settings.db") != 0 && fs::exists(wal, ec) && fs::file_size(wal, ec) > 3 * 4096;
  };
  for (int i = 0; i < 2000 && !committed(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  ASSERT_GT(fs::file_size(wal, ec), 3u * 4096) << "the run was killed with commits in its log";
}

TEST(SaveEdges, ALogLeftByAnotherDatabaseIsMovedAsideAndTheSaveKept) {
  TempDir a, b;
  auto r = runGame("--headless --data-dir " + a.str() + " --level 1 --autoplay --max-seconds 240");
  ASSERT_EQ(r.status, 0) << r.output;
  setStoredInt(a.path / "settings.db", "LevelsCleared", 9);
  const int keys = keyCount(a.path / "settings.db");
  ASSERT_GT(keys, 10);

  // Another save's run killed mid-way leaves its log; its own next start replays it without a word.
  killMidRun(b.path);
  // (The read-only peeks above may have left an empty log of A's own; the copy takes its place.)
  fs::copy_file(b.path / "settings.db-wal", a.path / "settings.db-wal", fs::copy_options::overwrite_existing);
  r = runGame("--headless --data-dir " + b.str() + " --max-seconds 0.1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("-wal"), std::string::npos) << r.output;

  r = runGame("--headless --data-dir " + a.str() + " --max-seconds 0.1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find((a.path / "settings.db-wal").string() + ", which belongs to another database"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(movedAside(a.path, "settings.db-wal").size(), 1u);
  EXPECT_GE(keyCount(a.path / "settings.db"), keys);
  EXPECT_EQ(storedValue(a.path / "settings.db", "LevelsCleared"), "9");
}

TEST(SaveEdges, ASaveThatIsALinkToNothingStopsWithItsTarget) {
  TempDir d;
  const fs::path target = d.path / "elsewhere" / "settings.db";
  fs::create_symlink(target, d.path / "settings.db");
  auto r = runGame("--headless --data-dir " + d.str() + " --max-seconds 1");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("is a symbolic link to " + target.string() + ", which does not exist"), std::string::npos)
      << r.output;
}

TEST(SaveEdges, SchemaObjectsTheGameDidNotCreateMarkTheSaveDamaged) {
  const char* additions[] = {
      "CREATE TRIGGER eat AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key = new.key; END",
      "CREATE VIEW everything AS SELECT * FROM prefs",
      "CREATE INDEX by_kind ON prefs(kind)",
  };
  for (const char* sql : additions) {
    SCOPED_TRACE(sql);
    TempDir d;
    const fs::path db = d.path / "settings.db";
    auto r = runGame("--headless --data-dir " + d.str() + " --max-seconds 1");
    ASSERT_EQ(r.status, 0) << r.output;
    exec(db, sql);
    r = runGame("--headless --data-dir " + d.str() + " --max-seconds 1");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("the game did not create"), std::string::npos) << r.output;
    EXPECT_EQ(movedAside(d.path, "settings.db").size(), 1u);
    EXPECT_EQ(storedValue(db, "OneTime"), "1") << "the fresh save takes writes";
  }
}

}  // namespace
