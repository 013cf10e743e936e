// The data directory through the program: its mode is the player's, a read-only one is played from without
// saving, analytics is best-effort, and every file the game makes there is private.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/Run.h"
#include "tests/support/Unprivileged.h"

using namespace wh::test;
namespace fs = std::filesystem;

namespace {

// Lists the bare names of a directory's direct entries. The set sorts them, so two listings
// compare equal whatever order the file system returns them in.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

TEST(DataDir, OnlyADirectoryTheGameCreatesIsGivenAMode) {
  // The three modes are world-writable with the sticky bit, ordinary, and without write
  // permission. The run must end with status 0 in each and leave the bits exactly as they were.
  for (int mode : {01777, 0755, 0500}) {
    TempDir t;
    const fs::path dir = t.path / "data";
    // The umask can take bits away from a directory as it is created, so the exact mode is set by
    // a separate chmod afterwards.
    fs::create_directory(dir);
    ::chmod(dir.c_str(), mode_t(mode));
    auto r = runGameAsPlayer(t.path, "--headless --data-dir " + dir.string() + " --max-seconds 1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(modeOf(dir), mode) << std::oct << mode;
  }
  TempDir t;
  const fs::path made = t.path / "new" / "data";
  // Under umask 022 a directory made with default permissions would come out as 0755, so 0700 can
  // only come from a mode the game asks for itself.
  auto r = runCommand("umask 022; " + asPlayer(t.path) + WILDHAUL_BINARY " --headless --data-dir " + made.string() +
                      " --max-seconds 1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(modeOf(made), 0700);
}

TEST(DataDir, AReadOnlyDirectoryIsPlayedFromItsSaveAndNothingIsWritten) {
  TempDir t;
  const fs::path dir = t.path / "data";
  // The first run happens while the directory is still writable, so there is a real save to play
  // from later.
  auto r = runGameAsPlayer(t.path, "--headless --data-dir " + dir.string() + " --level 1 --autoplay --max-seconds 240");
  ASSERT_EQ(r.status, 0) << r.output;
  // The 5 is a marker: it comes back as the suffix of Level_1_Start_5 below, which a run that
  // ignored this save would not print.
  setStoredInt(dir / "settings.db", "LevelsCleared", 5);
  const std::string score = storedValue(dir / "settings.db", "Score");
  // Taken after the edit above and before the read-only run, so any byte that run changes shows up
  // in the comparison.
  const std::string save = readFile(dir / "settings.db");
  const auto before = namesIn(dir);
  ::chmod(dir.c_str(), 0500);

  r = runGameAsPlayer(t.path,
                      "--headless --verbose --data-dir " + dir.string() + " --level 1 --autoplay --max-seconds 240");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(occurrences(r.output, "progress will not be saved"), 1u) << r.output;
  EXPECT_EQ(occurrences(r.output, "could not be saved"), 0u) << r.output;
  EXPECT_NE(r.output.find("Analytics: Level_1_Start_5"), std::string::npos) << "the save was read: " << r.output;
  // The level has to be won, or the unchanged save below would prove little: a clear is what would
  // normally store a new score.
  EXPECT_NE(r.output.find("You Win"), std::string::npos) << r.output;
  EXPECT_EQ(readFile(dir / "settings.db"), save);
  EXPECT_EQ(storedValue(dir / "settings.db", "Score"), score);
  // Also catches temporary or side files left next to the save.
  EXPECT_EQ(namesIn(dir), before);
  EXPECT_EQ(modeOf(dir), 0500);
}

TEST(DataDir, AnalyticsFileThatCannotBeOpenedIsReportedOnceAndPlayGoesOn) {
  // Two ways to make the open fail: a directory standing at the file's name, and a file without
  // write permission. The second works only for an unprivileged user, since root is not held back
  // by permission bits.
  for (bool asDirectory : {true, false}) {
    TempDir t;
    const fs::path dir = t.path / "data";
    fs::create_directory(dir);
    const fs::path jsonl = dir / "analytics.jsonl";
    if (asDirectory) {
      fs::create_directory(jsonl);
    } else {
      writeFile(jsonl, "");
      ::chmod(jsonl.c_str(), 0444);  // as good as another owner's file
    }
    auto r =
        runGameAsPlayer(t.path, "--headless --data-dir " + dir.string() + " --level 1 --autoplay --max-seconds 240");
    ASSERT_EQ(r.status, 0) << r.output;
    // A played level sends several events, so a count of exactly one shows the failure is not
    // repeated for each of them.
    EXPECT_EQ(occurrences(r.output, "cannot open " + jsonl.string()), 1u) << r.output;
    EXPECT_EQ(occurrences(readFile(dir / "wildhaul.log"), "cannot open " + jsonl.string()), 1u);
    EXPECT_NE(storedValue(dir / "settings.db", "Score"), "") << "the level was played and saved";
  }
}

TEST(DataDir, EveryFileTheGameKeepsThereIsOwnerOnly) {
  TempDir t;
  const fs::path dir = t.path / "data";
  fs::create_directory(dir);
  // This log exists before the run with mode 0644, so creating new files privately is not enough:
  // the game must also tighten a file it finds.
  writeFile(dir / "wildhaul.log", "an older version's line\n");
  ::chmod((dir / "wildhaul.log").c_str(), 0644);
  auto r = runCommand("umask 022; " + asPlayer(t.path) + WILDHAUL_BINARY " --headless --data-dir " + dir.string() +
                      " --level 1 --autoplay --max-seconds 240");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto names = namesIn(dir);
  // These four must exist, otherwise the mode loop below could pass on an empty or partial
  // directory. That loop then covers whatever else the run left there.
  for (const char* n : {"settings.db", "settings.lock", "wildhaul.log", "analytics.jsonl"})
    EXPECT_TRUE(names.count(n)) << n;
  for (const auto& n : names) EXPECT_EQ(modeOf(dir / n), 0600) << n;
}

// In a directory others may write to, a link at one of the game's own file names must not carry its writes to
// the file the link names (the save keeps its own rule for links).
TEST(DataDir, LinksAtTheLogAnalyticsAndLockAreNotFollowed) {
  struct Case {
    const char* name;
    int status;  // a lock that cannot be taken safely means nothing is saved, and the run's end says so
  };
  for (const Case& c : {Case{"wildhaul.log", 0}, Case{"analytics.jsonl", 0}, Case{"settings.lock", 4}}) {
    SCOPED_TRACE(c.name);
    TempDir t;
    const fs::path dir = t.path / "data";
    fs::create_directory(dir);
    const fs::path victim = t.path / "victim.txt";
    // Known text and mode 0644 let both kinds of damage show: a write through the link changes the
    // text, and tightening the mode through it would turn 0644 into 0600.
    writeFile(victim, "the player's own file\n");
    ::chmod(victim.c_str(), 0644);
    fs::create_symlink(victim, dir / c.name);
    auto r =
        runGameAsPlayer(t.path, "--headless --data-dir " + dir.string() + " --level 1 --autoplay --max-seconds 240");
    // A non-fatal check, so the target file is still examined when the status is wrong.
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_EQ(readFile(victim), "the player's own file\n");
    EXPECT_EQ(modeOf(victim), 0644);
    EXPECT_NE(r.output.find("symbolic link, which is not followed"), std::string::npos) << r.output;
  }
}

}  // namespace
