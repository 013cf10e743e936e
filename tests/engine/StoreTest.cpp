/*
 * Runs the settings store against real SQLite files in a scratch directory: what one Store writes
 * is read back through a later Store or a plain SQLite connection. A test sets keys, closes the
 * frame with endFrame() and calls flush(), whose result tells whether the frames handed over have
 * reached the disk; commitCount() tells how many transactions that took. The fixture collects the
 * store's messages, so tests can also check that trouble is reported once. The failures are real
 * ones: garbage in the file, permission bits, a file size limit, a lock held elsewhere, a process
 * killed in mid-write.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <variant>

#include "engine/Store.h"

// POSIX leaves it to the program to declare this; startWriter() passes it on so that the writer
// tool inherits the test's environment.
extern char** environ;

using namespace wh;
namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

using Stored = std::variant<int32_t, float, std::string>;

// Exactly one get_if() gives a non-null pointer, so one setter runs and the key takes the kind of
// the variant's current alternative.
void put(Store& s, const std::string& key, const Stored& v) {
  if (auto* i = std::get_if<int32_t>(&v)) s.setInt(key, *i);
  if (auto* f = std::get_if<float>(&v)) s.setFloat(key, *f);
  if (auto* t = std::get_if<std::string>(&v)) s.setString(key, *t);
}

// Checks the value exactly (floats by bit pattern) and that reads of the other kinds give their absent values.
void expectHolds(const Store& s, const std::string& key, const Stored& v) {
  // Test keys may be empty or 100 KB long, so the trace gives the length and at most the first 40
  // bytes.
  SCOPED_TRACE("key of " + std::to_string(key.size()) + " bytes: " + key.substr(0, 40));
  ASSERT_TRUE(s.hasKey(key));
  if (auto* i = std::get_if<int32_t>(&v)) {
    EXPECT_EQ(s.kindOf(key), StoreKind::Int);
    EXPECT_EQ(s.getInt(key), *i);
  } else {
    EXPECT_EQ(s.getInt(key), 0);
  }
  if (auto* f = std::get_if<float>(&v)) {
    EXPECT_EQ(s.kindOf(key), StoreKind::Float);
    // With == a NaN would differ from itself and -0.0f would equal 0.0f: a good NaN would fail and
    // a lost sign would pass. The bits settle both.
    EXPECT_EQ(std::bit_cast<uint32_t>(s.getFloat(key)), std::bit_cast<uint32_t>(*f));
  } else {
    EXPECT_EQ(std::bit_cast<uint32_t>(s.getFloat(key)), 0u);
  }
  if (auto* t = std::get_if<std::string>(&v)) {
    EXPECT_EQ(s.kindOf(key), StoreKind::Text);
    EXPECT_EQ(s.getString(key), *t);
  } else {
    EXPECT_EQ(s.getString(key), "");
  }
}

// "prefix N" (built by appending: GCC 12 warns falsely on literal + to_string at -O3).
std::string numbered(std::string prefix, int n) { return prefix.append(std::to_string(n)); }

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// function returns. An existing file is replaced.
void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Runs SQL on a file with a plain connection, as another tool would; returns the rows, columns joined by '|'.
std::vector<std::string> sql(const fs::path& db, const std::string& statement) {
  sqlite3* h = nullptr;
  std::vector<std::string> rows;
  // SQLite normally hands back a handle even when opening fails, so the error text can be read
  // from it and the single close below serves both paths; closing a null handle does nothing.
  if (sqlite3_open(db.c_str(), &h) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << db << ": " << sqlite3_errmsg(h);
  } else {
    // A lambda without captures converts to the plain function pointer SQLite wants, so the row
    // list has to come in through the void pointer.
    auto collect = [](void* out, int n, char** values, char**) {
      std::string row;
      for (int i = 0; i < n; ++i) {
        if (i > 0) row += '|';
        // SQL NULL arrives as a null pointer, which must not be appended to a string.
        row += values[i] ? values[i] : "NULL";
      }
      static_cast<std::vector<std::string>*>(out)->push_back(row);
      // Any other value would make sqlite3_exec() abort the query.
      return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(h, statement.c_str(), collect, &rows, &error) != SQLITE_OK) {
      ADD_FAILURE() << statement << ": " << (error ? error : "?");
      // The error text is allocated by SQLite and has to go back to its own allocator.
      sqlite3_free(error);
    }
  }
  sqlite3_close(h);
  return rows;
}

// The counter of a moved-aside save's name ("settings.db.broken-YYYYMMDD-HHMMSS" is 1, "...-N" is N), or 0.
int movedAsideNumber(const std::string& name) {
  const std::string prefix = "settings.db.broken-";
  // The length is tested first, so the iterators stay inside the name. With n = 0 the result is
  // true, which is why a name ending in a bare hyphen is ruled out separately below.
  auto digits = [&](size_t at, size_t n) {
    return name.size() >= at + n && std::all_of(name.begin() + long(at), name.begin() + long(at + n), ::isdigit);
  };
  // The prefix has 19 characters and the stamp 15 (8 digits, a hyphen, 6 digits), so a counter
  // starts with the hyphen at index 34.
  const size_t stamp = prefix.size();
  if (name.compare(0, stamp, prefix) != 0 || !digits(stamp, 8) || name.size() < stamp + 15 || name[stamp + 8] != '-' ||
      !digits(stamp + 9, 6))
    return 0;
  const size_t rest = stamp + 15;
  if (name.size() == rest) return 1;
  // Whatever follows the stamp must be a hyphen and digits up to the end: "-2" goes on to give 2,
  // while the "-wal" of a moved log gives 0, so a log is not counted as a save.
  if (name[rest] != '-' || !digits(rest + 1, name.size() - rest - 1) || name.size() == rest + 1) return 0;
  return std::stoi(name.substr(rest + 1));
}

// Gives the nine permission bits without the file type, or -1 when stat() fails, which equals no
// mode a test expects.
int modeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Permission bits do not stop root, and CI runs as root: tests of refused writes run as an ordinary user then.
class AsPlayer {
 public:
  // Hands the tree to an ordinary user and takes on that user's identity until the object is
  // destroyed. Ownership goes first, because giving files away needs root and the user must own
  // them to change their modes later. Files created by root afterwards are not covered.
  explicit AsPlayer(const fs::path& tree) {
    // An ordinary user is already stopped by permission bits; active_ stays false and the
    // destructor has nothing to restore.
    if (::geteuid() != 0) return;
    for (const auto& e : fs::recursive_directory_iterator(tree)) EXPECT_EQ(::lchown(e.path().c_str(), kUid, kUid), 0);
    EXPECT_EQ(::lchown(tree.c_str(), kUid, kUid), 0);
    // The group changes before the user: once the effective user is no longer root, the process
    // may not switch groups.
    active_ = ::setegid(kUid) == 0 && ::seteuid(kUid) == 0;
    EXPECT_TRUE(active_);
  }
  ~AsPlayer() {
    if (active_) {
      // The reverse order: root has to be regained first to be allowed to set the group back.
      EXPECT_TRUE(::seteuid(0) == 0 && ::setegid(0) == 0);
    }
  }
  // A copy's destructor would bring root back while the original still counts on being the
  // ordinary user.
  AsPlayer(const AsPlayer&) = delete;
  AsPlayer& operator=(const AsPlayer&) = delete;

 private:
  static constexpr uid_t kUid = 65534;
  bool active_ = false;
};

// Gives each test its own scratch tree and a log of the store's messages. SetUp() creates only the
// root, so the first open() in `dir` also has to create the data directory. Messages pile up over
// all stores a test opens; tests that loop over cases and count messages clear them each round.
struct StoreTest : ::testing::Test {
  fs::path root;  // private scratch tree of this test
  fs::path dir;   // the data directory under it
  std::vector<std::string> messages;

  void SetUp() override {
    // mkdtemp() replaces the X's in place, so the path has to sit in a writable string.
    std::string tmpl = (fs::temp_directory_path() / "wh-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    dir = root / "save";
  }
  // Tests may leave directories without read or write permission, which would stop remove_all()
  // for an ordinary user, so owner rights come back first. The error_code overloads keep a failed
  // cleanup from throwing.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, ec);
    // A directory gets its rights back in the loop body, before the iterator's next step tries to
    // enter it.
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it)
      if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  std::unique_ptr<Store> open(const fs::path& at) {
    // The callback holds `this`, so a store must be closed before the fixture goes; the tests keep
    // theirs in local variables.
    return Store::open(at, [this](const std::string& m) { messages.push_back(m); });
  }
  std::unique_ptr<Store> open() { return open(dir); }
  fs::path db() const { return dir / "settings.db"; }
  // A closed store holding `values`.
  void seed(const std::vector<std::pair<std::string, Stored>>& values) {
    // Being local, this store is closed and its lock released on return, so the test can open the
    // same directory as its only holder.
    auto s = open();
    for (const auto& [k, v] : values) put(*s, k, v);
    s->endFrame();
    ASSERT_TRUE(s->flush());
  }
};

// ---- Values -------------------------------------------------------------------------------------------------------

TEST_F(StoreTest, ValuesRoundTripExactlyAfterReopen) {
  // Values that a numeric comparison, a text conversion or SQL pasted together from strings would
  // spoil: range ends, NaN payloads, signed zero, quotes, an empty key, and keys and texts far
  // longer than a database page.
  const std::vector<std::pair<std::string, Stored>> cases = {
      {"zero", int32_t(0)},
      {"int min", std::numeric_limits<int32_t>::min()},
      {"int max", std::numeric_limits<int32_t>::max()},
      {"quiet nan", std::numeric_limits<float>::quiet_NaN()},
      {"nan with sign and payload", std::bit_cast<float>(0xffc01234u)},
      {"+inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()},
      {"minus zero", -0.0f},
      {"smallest denormal", std::numeric_limits<float>::denorm_min()},
      {"largest float", std::numeric_limits<float>::max()},
      {"tenth", 0.1f},
      {"empty text", std::string()},
      {"utf-8 text", std::string("Grüße, 運転手 🚚")},
      {"sql-looking text", std::string("'); DROP TABLE prefs; --\n\t\"x\"")},
      {"", std::string("empty key")},
      {"key with spaces, 'quotes', \"double\"; semicolons", int32_t(7)},
      {"ключ-ü-🚚", 2.5f},
      {std::string(100 * 1024, 'k'), std::string("long key")},
      {"long text", std::string(300 * 1024, 'v')},
  };
  {
    auto s = open();
    for (const auto& [k, v] : cases) put(*s, k, v);
    // Read here from memory, before the frame has ended, and once more after the reopen, from
    // disk.
    for (const auto& [k, v] : cases) expectHolds(*s, k, v);
    s->endFrame();
    ASSERT_TRUE(s->flush());
    // All 19 keys were written in one frame, so they share one commit.
    EXPECT_EQ(s->commitCount(), 1u);
  }
  auto s = open();
  EXPECT_EQ(s->size(), cases.size());
  for (const auto& [k, v] : cases) expectHolds(*s, k, v);
  EXPECT_FALSE(s->hasKey("absent"));
  EXPECT_EQ(s->kindOf("absent"), StoreKind::None);
  // The streamed part is evaluated only when the check fails, which means there is a message, so
  // front() is valid there.
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(StoreTest, WritesReplaceKindAndDeletesPersist) {
  {
    auto s = open();
    s->setInt("shifted", 5);
    // The second write changes the kind from int to text; a key holds one value, so the int must
    // not linger beside it.
    s->setString("shifted", "now text");
    s->setFloat("gone", 1.0f);
    s->setInt("kept", 1);
    s->endFrame();
    s->deleteKey("gone");
    // Deleting an absent key is no error and leaves the size alone: "shifted" and "kept" make 2.
    s->deleteKey("never there");
    s->endFrame();
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(s->size(), 2u);
  }
  {
    auto s = open();
    expectHolds(*s, "shifted", std::string("now text"));
    EXPECT_FALSE(s->hasKey("gone"));
    EXPECT_EQ(s->size(), 2u);
    // No endFrame() follows in this block, so closing the store has to save both the wipe and the
    // key set after it.
    s->deleteAll();
    s->setInt("after wipe", 3);  // same frame as the wipe: must survive it
    EXPECT_EQ(s->size(), 1u);
  }
  auto s = open();
  EXPECT_EQ(s->size(), 1u);
  EXPECT_EQ(s->getInt("after wipe"), 3);
}

TEST_F(StoreTest, FileIsPlainSqliteForOtherTools) {
  seed({{"i", int32_t(-7)}, {"f", 1.5f}, {"n", std::numeric_limits<float>::quiet_NaN()}, {"t", std::string("x")}});
  // SQLite turns a NaN bound as a number into NULL, so the store keeps it as text: "nan:" and the
  // eight hex digits of its bits, 7fc00000 for the quiet NaN.
  EXPECT_THAT(
      sql(db(), "SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
      ::testing::ElementsAre("f|float|real|1.5", "i|int|integer|-7", "n|float|text|nan:7fc00000", "t|text|text|x"));
  // WAL mode is recorded in the database file, so a plain connection reports it too.
  EXPECT_THAT(sql(db(), "PRAGMA journal_mode"), ::testing::ElementsAre("wal"));

  // Rows another tool wrote: a whole-number float is read as a number; a row of unknown kind is skipped.
  sql(db(), "INSERT INTO prefs VALUES('whole', 'float', 2), ('odd', 'colour', 'red'), ('big', 'int', 1e12)");
  auto s = open();
  EXPECT_EQ(s->getFloat("whole"), 2.0f);
  EXPECT_FALSE(s->hasKey("odd"));
  // 1e12 does not fit an int32, so the row is left out rather than cut down to a wrong number.
  EXPECT_FALSE(s->hasKey("big"));
  // The four seeded keys and "whole".
  EXPECT_EQ(s->size(), 5u);
  // The two ignored rows share one message that carries their count.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_THAT(messages[0], HasSubstr("Ignored 2"));
}

// ---- Frames -------------------------------------------------------------------------------------------------------

TEST_F(StoreTest, FrameThatChangesNothingOnDiskCostsNoCommit) {
  // Each frame runs on the same four seeded keys. `commits` says whether the frame leaves
  // something that differs from the disk in kind or in bits, however many setters it called:
  // mailbox going 0, 1, 0 needs no commit, while int 0 becoming float 0.0 does.
  struct Case {
    const char* name;
    std::function<void(Store&)> frame;  // runs on the seeded store below
    bool commits;
  };
  const std::vector<Case> cases = {
      {"mailbox written and written back",
       [](Store& s) {
         s.setInt("mailbox", 1);
         s.setInt("mailbox", 0);
       },
       false},
      {"same value again", [](Store& s) { s.setFloat("speed", 1.5f); }, false},
      {"same nan again", [](Store& s) { s.setFloat("nan", std::bit_cast<float>(0x7fc00000u)); }, false},
      {"new key set and deleted",
       [](Store& s) {
         s.setInt("tmp", 1);
         s.deleteKey("tmp");
       },
       false},
      {"deleted and set back",
       [](Store& s) {
         s.deleteKey("mailbox");
         s.setInt("mailbox", 0);
       },
       false},
      {"nothing at all", [](Store&) {}, false},
      {"same number, other kind", [](Store& s) { s.setFloat("mailbox", 0.0f); }, true},
      {"zero to minus zero", [](Store& s) { s.setFloat("zero", -0.0f); }, true},
      {"nan to another nan", [](Store& s) { s.setFloat("nan", std::bit_cast<float>(0x7fc00001u)); }, true},
      {"changed, then a frame that changes nothing",
       [](Store& s) {
         s.setInt("mailbox", 2);
         // Closes the changed frame here, so the loop's own endFrame() closes a second one that
         // repeats the value 2; together they must still cost one commit.
         s.endFrame();
         s.setInt("mailbox", 2);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts every case from the same file. The commit made by seed() does not show below, since
    // commitCount() belongs to the store opened after it.
    fs::remove_all(dir);
    seed({{"mailbox", int32_t(0)}, {"speed", 1.5f}, {"zero", 0.0f}, {"nan", std::bit_cast<float>(0x7fc00000u)}});
    auto s = open();
    c.frame(*s);
    s->endFrame();
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(s->commitCount(), c.commits ? 1u : 0u);
  }
}

TEST_F(StoreTest, FrameLandsOnDiskAsOneTransactionAtItsEnd) {
  auto s = open();
  for (int i = 0; i < 50; ++i) s->setInt(numbered("k", i), i);
  ASSERT_TRUE(s->flush());  // only what frames handed over: this frame is still open
  // The table is there but empty: nothing of an open frame shows to another connection.
  EXPECT_THAT(sql(db(), "SELECT count(*) FROM prefs"), ::testing::ElementsAre("0"));
  s->endFrame();
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(s->commitCount(), 1u);
  // 0 + 1 + ... + 49 = 49 * 50 / 2 = 1225, so the sum checks the values along with the row count.
  EXPECT_THAT(sql(db(), "SELECT count(*), sum(value) FROM prefs"), ::testing::ElementsAre("50|1225"));
}

TEST_F(StoreTest, ClosingSavesEverythingWritten) {
  {
    auto s = open();
    s->setInt("ended", 1);
    s->endFrame();
    // Neither endFrame() nor flush() follows, so the destructor has to take in the open frame as
    // well.
    s->setInt("last frame, never ended", 2);
  }
  auto s = open();
  EXPECT_EQ(s->getInt("ended"), 1);
  EXPECT_EQ(s->getInt("last frame, never ended"), 2);
}

TEST_F(StoreTest, BusyDiskCoalescesFramesIntoOneRetry) {
  seed({{"lap", int32_t(0)}});
  auto s = open();
  sqlite3* other = nullptr;  // another tool holding the write lock
  ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for its first write and leave
  // the store free to commit.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  s->setInt("lap", 1);
  s->endFrame();
  EXPECT_FALSE(s->flush());
  EXPECT_TRUE(s->status().writeFailing);
  // Nineteen more frames pile up behind the refused write. Reads still give the newest value,
  // because they come from memory.
  for (int lap = 2; lap <= 20; ++lap) {
    s->setInt("lap", lap);
    s->setInt(numbered("lap ", lap), lap);
    s->endFrame();
  }
  EXPECT_EQ(s->getInt("lap"), 20);
  EXPECT_EQ(s->commitCount(), 0u);

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(s->flush());
  // Twenty frames, one transaction: the retry writes the final state and does not replay each
  // frame.
  EXPECT_EQ(s->commitCount(), 1u);
  EXPECT_FALSE(s->status().writeFailing);
  EXPECT_THAT(sql(db(), "SELECT value FROM prefs WHERE key = 'lap'"), ::testing::ElementsAre("20"));
  // "lap" itself and "lap 2" to "lap 20", which is 1 + 19 rows.
  EXPECT_THAT(sql(db(), "SELECT count(*) FROM prefs"), ::testing::ElementsAre("20"));
  ASSERT_EQ(messages.size(), 2u);  // the failure once, then the recovery
  EXPECT_THAT(messages[0], HasSubstr("locked"));
  EXPECT_THAT(messages[1], HasSubstr("saved again"));
}

// ---- Files --------------------------------------------------------------------------------------------------------

TEST_F(StoreTest, FilesAreCreatedPrivate) {
  // With no umask the files get exactly the mode their creator asks for, so 0600 has to be the
  // store's doing. The mask belongs to the whole process and is put back before the checks.
  const mode_t old = ::umask(0);
  auto s = open();
  s->setInt("x", 1);
  s->endFrame();
  ASSERT_TRUE(s->flush());
  ::umask(old);
  // Checked while the store is open, as SQLite normally deletes the -wal and -shm files when the
  // last connection closes.
  for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm", "settings.lock"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(modeOf(dir / name), 0600);
  }
}

TEST_F(StoreTest, UnusableDataDirectoryThrows) {
  fs::create_directories(root / "locked");
  fs::create_directories(root / "sealed");
  writeFile(root / "plain file", "x");
  struct Case {
    const char* name;
    fs::path dir;
  };
  const std::vector<Case> cases = {
      {"a file", root / "plain file"},
      {"under a file", root / "plain file" / "save"},
      {"no permission", root / "locked"},
      {"cannot be created", root / "sealed" / "save"},
  };
  ::chmod((root / "locked").c_str(), 0);
  ::chmod((root / "sealed").c_str(), 0500);
  // Comes after the tree is complete and its modes are set, because the constructor hands over
  // only what exists by then.
  AsPlayer player(root);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      open(c.dir);
      // Reached only when open() did not throw.
      ADD_FAILURE() << "opened";
    } catch (const StoreError& e) {
      // The message has to name the directory, so that a player can tell which one is meant.
      EXPECT_THAT(e.what(), HasSubstr(c.dir.string()));
    }
  }
}

// ---- Damaged files ------------------------------------------------------------------------------------------------

TEST_F(StoreTest, DamagedFileIsMovedAsideAndStoreStartsFresh) {
  // `make` puts something at the database's path, and `broken` says whether the store must move it
  // aside. An empty file is not broken: SQLite takes it for a new database.
  struct Case {
    const char* name;
    std::function<void(const fs::path& db)> make;
    bool broken;
  };
  auto storeOf = [this](const fs::path& at, int keys) {
    auto s = open(at.parent_path());
    // The local store saves these keys as it closes on return, without endFrame(). 2000 keys of
    // 200 characters make at least 400,000 bytes of text, so halving the file cuts off pages that
    // are in use.
    for (int i = 0; i < keys; ++i) s->setString(numbered("key ", i), std::string(200, 'x'));
  };
  const std::vector<Case> cases = {
      {"random bytes",
       [](const fs::path& p) {
         // A fixed seed gives the same bytes on every run.
         std::mt19937 rng(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = char(rng());
         writeFile(p, bytes);
       },
       true},
      {"text file", [](const fs::path& p) { writeFile(p, "volume = 7\nname = truck\n"); }, true},
      {"other program's database", [](const fs::path& p) { sql(p, "CREATE TABLE scores(name, points)"); }, true},
      {"prefs of another layout", [](const fs::path& p) { sql(p, "CREATE TABLE prefs(name TEXT, v)"); }, true},
      {"truncated store",
       [&](const fs::path& p) {
         storeOf(p, 2000);
         fs::resize_file(p, fs::file_size(p) / 2);
       },
       true},
      {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }, true},
      {"empty file", [](const fs::path& p) { writeFile(p, ""); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(db());
    const bool isFile = fs::is_regular_file(db());
    const std::string original = isFile ? readFile(db()) : "";
    // A log belongs to the database it lies beside. It has to move along with the damaged file, or
    // SQLite would find it next to the fresh one.
    if (isFile) writeFile(dir / "settings.db-wal", "stale log");
    messages.clear();

    ::testing::internal::CaptureStderr();
    auto s = open();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(s->status().recovered, c.broken);
    EXPECT_EQ(s->size(), 0u);
    std::vector<fs::path> moved;
    for (const auto& e : fs::directory_iterator(dir))
      if (movedAsideNumber(e.path().filename().string()) == 1) moved.push_back(e.path());
    if (!c.broken) {
      EXPECT_TRUE(moved.empty());
      EXPECT_TRUE(messages.empty());
      continue;
    }
    ASSERT_EQ(moved.size(), 1u);
    if (isFile) {
      // Byte for byte the old file: it is moved as it was, neither repaired nor rewritten.
      EXPECT_EQ(readFile(moved[0]), original);
      EXPECT_EQ(readFile(moved[0].string() + "-wal"), "stale log");
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr("moved it to " + moved[0].string()));
    EXPECT_THAT(err, HasSubstr(messages[0]));

    s->setInt("fresh", 1);
    s->endFrame();
    EXPECT_TRUE(s->flush());
    // Closes the old store before the next one opens. With `s = open()` alone the new store would
    // be built while the old one still held the lock.
    s.reset();
    s = open();
    EXPECT_FALSE(s->status().recovered);
    EXPECT_EQ(s->getInt("fresh"), 1);
  }
}

// Damage a table scan never reads (the key index) shows up only when a write needs it: the save is then replaced
// by a fresh one holding every key in memory, said once, and saving goes on.
TEST_F(StoreTest, DamageFoundOnWriteMovesTheSaveAsideAndKeepsEverySetting) {
  std::vector<std::pair<std::string, Stored>> values;
  for (int i = 0; i < 300; ++i) values.emplace_back(numbered("key ", i), std::string(40, char('a' + i % 26)));
  values.emplace_back("LevelsCleared", int32_t(5));
  seed(values);
  // Asks SQLite where the key index begins; the assert below makes sure there is just one index to
  // damage.
  const auto root = sql(db(), "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
  ASSERT_EQ(root.size(), 1u);
  const long page = std::stol(root[0]);
  {
    // Opening for both reading and writing keeps the contents; an output stream alone would empty
    // the file.
    std::fstream f(db(), std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1, so page n starts at (n - 1) * 4096: page 3 at byte 8192. The
    // garbage then covers that one page.
    f.seekp((page - 1) * 4096);
    const std::string garbage(4096, '\xff');
    f.write(garbage.data(), long(garbage.size()));
  }

  auto s = open();
  ASSERT_FALSE(s->status().recovered) << "the damage must not show at open for this test to mean anything";
  ASSERT_EQ(s->getInt("LevelsCleared"), 5);
  s->setInt("LevelsCleared", 6);
  s->setString("key 7", "changed");
  s->endFrame();
  ::testing::internal::CaptureStderr();
  // The flush succeeds in spite of the damage, because moving the old file aside and writing the
  // fresh one happen before it returns.
  EXPECT_TRUE(s->flush());
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(s->status().recovered);
  EXPECT_FALSE(s->status().writeFailing);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_THAT(messages[0], HasSubstr("found damaged while saving"));
  int moved = 0;
  // The comparison adds 1 for each moved save and 0 for any other file.
  for (const auto& e : fs::directory_iterator(dir)) moved += movedAsideNumber(e.path().filename().string()) == 1;
  EXPECT_EQ(moved, 1);

  // Saving goes on into the fresh file, with nothing more said.
  s->setInt("Cash", 900);
  s->endFrame();
  EXPECT_TRUE(s->flush());
  EXPECT_EQ(messages.size(), 1u);
  s.reset();
  EXPECT_THAT(sql(db(), "PRAGMA integrity_check"), ::testing::ElementsAre("ok"));
  s = open();
  EXPECT_FALSE(s->status().recovered);
  EXPECT_EQ(s->getInt("LevelsCleared"), 6);
  EXPECT_EQ(s->getInt("Cash"), 900);
  EXPECT_EQ(s->getString("key 7"), "changed");
  // A key untouched since the reopen. It can be in the fresh file only if the store wrote
  // everything it held and not just the changes; 299 % 26 = 13 makes its letter 'n'.
  EXPECT_EQ(s->getString("key 299"), std::string(40, char('a' + 299 % 26)));
  // The 301 seeded keys and "Cash".
  EXPECT_EQ(s->size(), values.size() + 1);
}

TEST_F(StoreTest, MovedAsideNameGetsCounterWhenTaken) {
  fs::create_directories(dir);
  // Take the dated names of this second and the next, so the move needs a counter whenever it happens.
  const auto now = std::chrono::system_clock::now();
  for (auto t : {now, now + std::chrono::seconds(1)}) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    ::localtime_r(&tt, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The text marks these files, so the checks below can tell that neither was overwritten.
    writeFile(dir / ("settings.db.broken-" + std::string(stamp)), "earlier");
  }
  writeFile(db(), "not a database at all");
  auto s = open();
  EXPECT_TRUE(s->status().recovered);
  int earlier = 0, counted = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (movedAsideNumber(name) == 1) {
      ++earlier;
      EXPECT_EQ(readFile(e.path()), "earlier");
    }
    // The stamp of the move is already taken, so the damaged file gets "-2" after it, which
    // movedAsideNumber() reads as 2.
    if (movedAsideNumber(name) == 2) {
      ++counted;
      EXPECT_EQ(readFile(e.path()), "not a database at all");
    }
  }
  EXPECT_EQ(earlier, 2);
  EXPECT_EQ(counted, 1);
}

// ---- Refused writes -----------------------------------------------------------------------------------------------

TEST_F(StoreTest, ReadOnlySaveKeepsWritesAndRetries) {
  struct Case {
    const char* name;
    bool seeded;      // a save exists before the store opens
    fs::path sealed;  // made read-only before opening, writable again later
  };
  const std::vector<Case> cases = {
      {"file read-only", true, "save/settings.db"},
      {"directory read-only", true, "save"},
      {"directory read-only, no save yet", false, "save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    messages.clear();
    fs::create_directories(dir);
    // Lives for one round only, so the next round's cleanup and change of owner run under the
    // original identity again.
    AsPlayer player(root);
    if (c.seeded) seed({{"volume", int32_t(7)}});
    const fs::path sealed = root / c.sealed;
    // A directory keeps its execute bit, so files inside can still be opened while none can be
    // created or removed.
    ASSERT_EQ(::chmod(sealed.c_str(), fs::is_directory(sealed) ? 0500 : 0400), 0);

    auto s = open();
    EXPECT_TRUE(s->status().readOnly);
    EXPECT_FALSE(s->status().message.empty());
    EXPECT_EQ(s->getInt("volume"), c.seeded ? 7 : 0);
    // False means the value will not reach the disk for now; it is still kept in memory, as the
    // next read shows.
    EXPECT_FALSE(s->setInt("volume", 8));
    EXPECT_EQ(s->getInt("volume"), 8);
    for (int frame = 0; frame < 5; ++frame) {
      s->setInt("frame", frame);
      s->endFrame();
      EXPECT_FALSE(s->flush());
    }
    EXPECT_EQ(messages.size(), 1u) << "reported once, not every frame";

    ASSERT_EQ(::chmod(sealed.c_str(), fs::is_directory(sealed) ? 0700 : 0600), 0);
    // The flush itself tries again, with no new frame needed, and the writes of all five refused
    // frames go out in one commit.
    EXPECT_TRUE(s->flush());
    EXPECT_FALSE(s->status().readOnly);
    EXPECT_EQ(s->commitCount(), 1u);
    s.reset();
    s = open();
    EXPECT_EQ(s->getInt("volume"), 8);
    EXPECT_EQ(s->getInt("frame"), 4);
  }
}

TEST_F(StoreTest, FullDiskKeepsWritesAndRetries) {
  seed({{"volume", int32_t(7)}});
  auto s = open();
  s->setInt("volume", 6);
  s->endFrame();
  ASSERT_TRUE(s->flush());  // the log now holds a frame: the next one must grow it

  // No file may grow: every write of the disk writer fails as on a full disk.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that the store can handle.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit none = old;
  // Only the soft limit drops; the hard one stays, so the process may raise it again without
  // privileges.
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  // Results are collected and checked once the limit is lifted, since it binds the whole process,
  // including any file the test's output goes to.
  std::vector<bool> flushed;
  for (int frame = 0; frame < 5; ++frame) {
    s->setInt("volume", 8 + frame);
    s->endFrame();
    flushed.push_back(s->flush());
  }
  const StoreStatus failing = s->status();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_THAT(flushed, ::testing::Each(false));
  EXPECT_TRUE(failing.writeFailing);
  // The last of the five frames wrote 8 + 4 = 12.
  EXPECT_EQ(s->getInt("volume"), 12);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(s->flush());
  EXPECT_FALSE(s->status().writeFailing);
  // One commit before the limit and one for the five refused frames together.
  EXPECT_EQ(s->commitCount(), 2u);
  s.reset();
  EXPECT_EQ(open()->getInt("volume"), 12);
}

// On a small disk the log must not eat the room the save needs: it is kept short in play, and a write that
// finds the disk full gives the log's space back and tries again. Needs a filesystem of its own (root only).
TEST_F(StoreTest, NearlyFullDiskKeepsSavingWhileTheLogCanGiveRoomBack) {
  fs::create_directories(dir);
  if (::geteuid() != 0 || ::mount("wh-store", dir.c_str(), "tmpfs", 0, "size=400k,mode=0700") != 0)
    GTEST_SKIP() << "needs root to mount a small tmpfs";
  // Declared before the store, so it is destroyed after it: the store closes its files first, then
  // the mount goes. The fixture can then remove the directory as usual.
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{dir};
  auto s = open();
  // Fill most of the disk with something that is not ours, as a player's other files would.
  writeFile(dir / "other", std::string(230 * 1024, 'x'));
  int32_t saved = 0;
  // Each level rewrites 8 texts of 600 characters, about 4.8 KB, so 200 levels write some 960 KB,
  // more than the whole 400 KB disk. That works only if the log's space is used again.
  for (int32_t level = 1; level <= 200; ++level) {
    s->setInt("LevelsCleared", level);
    for (int k = 0; k < 8; ++k)
      s->setString(numbered("wildhaul.bestSplits.", k), std::string(600, char('0' + level % 10)));
    s->endFrame();
    // Keeps the last level known to be on disk; the check after the loop wants that to be level
    // 200.
    if (s->flush()) saved = level;
  }
  EXPECT_EQ(saved, 200) << (messages.empty() ? "" : messages.back());
  s.reset();
  EXPECT_EQ(open()->getInt("LevelsCleared"), 200);
}

TEST_F(StoreTest, LogStaysSmallThroughALongSession) {
  auto s = open();
  uintmax_t largest = 0;
  for (int32_t frame = 1; frame <= 400; ++frame) {
    // A counter that changes every time makes each of the 400 frames a real commit.
    s->setInt("LevelsCleared", frame);
    s->setString(numbered("wildhaul.bestSplits.", frame % 20), std::string(600, char('0' + frame % 10)));
    s->endFrame();
    ASSERT_TRUE(s->flush());
    // Measured after every frame, because a log cut back later would hide its peak from a single
    // check at the end.
    largest = std::max(largest, fs::file_size(dir / "settings.db-wal"));
  }
  // A few hundred KB at most, whatever the length of the session: the save itself is a few pages.
  EXPECT_LT(largest, 400u * 1024);
}

TEST_F(StoreTest, SecondCopyReadsButNeverWrites) {
  // Holds the lock on the data directory for as long as it is open, so the second store finds it
  // taken.
  auto first = open();
  first->setInt("volume", 7);
  first->endFrame();
  ASSERT_TRUE(first->flush());
  {
    auto second = open();
    EXPECT_TRUE(second->status().lockedByOther);
    EXPECT_EQ(second->getInt("volume"), 7);
    EXPECT_FALSE(second->setInt("volume", 1));
    // The second copy still works for its own user: values change in memory, though nothing is
    // written.
    EXPECT_EQ(second->getInt("volume"), 1);
    for (int frame = 0; frame < 3; ++frame) {
      second->setInt("frame", frame);
      second->endFrame();
      EXPECT_FALSE(second->flush());
    }
    EXPECT_EQ(second->commitCount(), 0u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr("Another copy"));
  }
  first->setInt("volume", 9);
  first->endFrame();
  EXPECT_TRUE(first->flush());
  // The lock goes with its holder, so the next store opens as the only copy.
  first.reset();
  auto again = open();
  EXPECT_FALSE(again->status().lockedByOther);
  EXPECT_EQ(again->getInt("volume"), 9);
  // Closing normally saves what is pending; for the second copy it must not, or "frame" would be
  // here.
  EXPECT_FALSE(again->hasKey("frame"));
}

// ---- Crashes ------------------------------------------------------------------------------------------------------

// Must match the writer tool's text for frame n.
std::string writerPayload(int32_t n) {
  // Letter and length both follow from n, so text from another frame shows up as a mismatch: n =
  // 30 gives "30:" and 6030 times 'e'. At over 6000 characters it never fits one 4096-byte page.
  return std::to_string(n) + ":" + std::string(6000 + n % 3000, char('a' + n % 26));
}

// Starts the writer tool on `dataDir` with its standard output on a pipe; returns the pipe's read end.
int startWriter(const fs::path& dataDir, pid_t& pid) {
  int fds[2];
  // Both ends close on exec, so the child keeps just the copy that adddup2 puts on its standard
  // output. The parent closes its own write end after the spawn; otherwise read() would never see
  // the end of the stream once the child is dead.
  if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  const std::string tool = std::string(WILDHAUL_TOOLS_DIR) + "/store_writer";
  std::string dirArg = dataDir.string();
  char* argv[] = {const_cast<char*>(tool.c_str()), dirArg.data(), nullptr};
  // Returns the error number itself rather than setting errno, and fills in pid only on success.
  const int rc = ::posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    return -1;
  }
  return fds[0];
}

TEST_F(StoreTest, KilledWriterLosesNothingCommitted) {
  constexpr int kKills = 300;
  std::mt19937 rng(20240611);
  // Each writer lives between 0 and 60 ms, so kills fall anywhere from its start-up to the middle
  // of a commit.
  std::uniform_int_distribution<int> lifeUs(0, 60000);
  int32_t committed = 0;  // highest counter a writer reported as committed, over all rounds
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pid_t pid = 0;
    // The directory is not cleared between rounds: each writer starts on what the killed one left,
    // and damage from any round would be carried forward.
    const int out = startWriter(dir, pid);
    ASSERT_GE(out, 0) << "cannot start " << WILDHAUL_TOOLS_DIR << "/store_writer";
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(lifeUs(rng));
    std::string text;
    char buf[4096];
    // Keeps reading until the time of the kill, because a writer facing a full pipe would block
    // and stop committing.
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::microseconds>(killAt - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{out, POLLIN, 0};
      // At most 60,000 microseconds remain, or 60,000,000 ns, which is under a second, so the
      // seconds field can stay 0.
      const timespec wait{0, long(left.count()) * 1000};
      if (::ppoll(&p, 1, &wait, nullptr) > 0) {
        const ssize_t n = ::read(out, buf, sizeof buf);
        // End of stream or an error. The child has not been waited for yet, so its pid is still
        // its own when the kill follows.
        if (n <= 0) break;
        text.append(buf, size_t(n));
      }
    }
    ::kill(pid, SIGKILL);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    // Reports sent just before the kill are still in the pipe, and their commits count too. With
    // the writer dead, the read comes to an end.
    for (ssize_t n; (n = ::read(out, buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    ::close(out);
    ASSERT_TRUE(WIFSIGNALED(wstatus)) << "the writer ended on its own, status " << wstatus;
    std::istringstream lines(text);
    // A kill may cut "123" to "12". getline() then meets the end of the text before a newline,
    // good() turns false and the number is left out.
    for (std::string line; std::getline(lines, line);)
      if (lines.good()) committed = std::max(committed, int32_t(std::stoi(line)));  // only whole lines

    if (!fs::exists(db())) continue;  // killed before it created anything
    ASSERT_THAT(sql(db(), "PRAGMA integrity_check"), ::testing::ElementsAre("ok"));
    auto s = open();
    ASSERT_FALSE(s->status().recovered) << messages.front();
    const int32_t n = s->getInt("counter");
    // The store may be ahead, as a commit can land before its report is sent, but it may never be
    // behind a reported one.
    ASSERT_GE(n, committed);
    // These keys must all match the counter; one that lagged behind would mean that part of a
    // frame had been saved.
    ASSERT_EQ(s->getInt("a"), n);
    ASSERT_EQ(s->getInt("b"), n);
    ASSERT_EQ(s->getFloat("f"), float(n));
    // At 0 no frame has been committed yet, so there is no text to compare.
    if (n > 0) {
      ASSERT_EQ(s->getString("c"), writerPayload(n));
    }
  }
  // More than one reported commit per round on average; with fewer, the checks above would have
  // had little to catch.
  EXPECT_GT(committed, kKills) << "kills should mostly land while frames are being written";
}

}  // namespace
