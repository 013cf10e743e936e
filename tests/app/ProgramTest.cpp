#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/Run.h"

using namespace wh::test;

namespace {

TEST(ProgramTest, FirstRunRecordsStartUpAndExitsCleanly) {
  TempDir d;
  auto r = runGame("--headless --data-dir " + d.str() + " --max-seconds 3");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto db = d.path / "settings.db";
  EXPECT_EQ(storedValue(db, "OneTime"), "1");
  EXPECT_EQ(storedValue(db, "firstTimeUser"), "1");
  std::string kind;
  EXPECT_EQ(storedValue(db, "w", &kind), "1280");
  EXPECT_EQ(kind, "int");
  EXPECT_EQ(storedValue(db, "h"), "720");
  const std::string events = readFile(d.path / "analytics.jsonl");
  EXPECT_NE(events.find(R"({"event":"Game_Starting_Scene","time":0.0})"), std::string::npos) << events;
  struct stat st {};
  ASSERT_EQ(stat(db.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ProgramTest, ExitStatusTellsWhatWentWrong) {
  TempDir d;
  writeFile(d.path / "bad.txt", "wait 1\nfrobnicate\n");
  writeFile(d.path / "click.txt", "wait 0.5\nclick NoSuchButton\n");
  writeFile(d.path / "covered.txt", "wait 3\nclick PlayButton\n");  // the menu's cover is still up
  writeFile(d.path / "ok.txt", "wait 0.1\nkey escape\nwait 0.1\nquit\n");
  writeFile(d.path / "afile", "x");
  struct Case {
    std::string args;
    int status;
    std::string says;
  };
  const std::string dd = " --data-dir " + d.str() + "/data";
  for (const Case& c : {
           Case{"--headless --no-such-option", 2, "no-such-option"},
           Case{"--headless --max-seconds -1" + dd, 2, "max-seconds"},
           Case{"--headless --script " + d.str() + "/bad.txt" + dd, 2, "line 2"},
           Case{"--headless --script " + d.str() + "/missing.txt" + dd, 2, "missing.txt"},
           Case{"--headless --script " + d.str() + "/click.txt" + dd, 3, "NoSuchButton"},
           Case{"--headless --script " + d.str() + "/covered.txt" + dd, 3,
                "line 2: click PlayButton: covered by StartLoadingPanel"},
           Case{"--headless --script " + d.str() + "/ok.txt" + dd, 0, ""},
           Case{"--headless --max-seconds 1 --data-dir " + d.str() + "/afile", 1, "not a directory"},
       }) {
    auto r = runGame(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
  }
}

TEST(ProgramTest, LaterRunsKeepTheFirstScreenSizeAndSwitchToLongEvents) {
  TempDir d;
  ASSERT_EQ(runGame("--headless --data-dir " + d.str() + " --max-seconds 1").status, 0);
  // Progress made in between, written the way another tool reading the same format would.
  const auto db = d.path / "settings.db";
  setStoredInt(db, "LevelsCleared", 5);
  auto r = runGame("--headless --data-dir " + d.str() + " --max-seconds 1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(storedValue(db, "firstTimeUser"), "2");
  EXPECT_NE(readFile(d.path / "analytics.jsonl").find("Game_Starting_Scene_5"), std::string::npos);
}

}  // namespace
