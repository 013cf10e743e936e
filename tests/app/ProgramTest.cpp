#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include "content/levels/LevelData.h"

#include "tests/support/Run.h"
#include "tests/support/Unprivileged.h"

using namespace wh::test;

namespace {

TEST(ProgramTest, FirstRunRecordsStartUpAndExitsCleanly) {
  TempDir d;
  auto r = runGame("--headless --data-dir " + d.str() + " --max-seconds 3");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto db = d.path / "settings.db";
  EXPECT_EQ(storedValue(db, "OneTime"), "1");
  // This value counts runs: it is 1 here and 2 after the second run in the last test.
  EXPECT_EQ(storedValue(db, "firstTimeUser"), "1");
  // storedValue returns text, so "1280" alone could be a stored string; the kind shows that the
  // width is kept as an int.
  std::string kind;
  EXPECT_EQ(storedValue(db, "w", &kind), "1280");
  EXPECT_EQ(kind, "int");
  EXPECT_EQ(storedValue(db, "h"), "720");
  const std::string events = readFile(d.path / "analytics.jsonl");
  // With no level cleared the event name carries no number; compare Game_Starting_Scene_5 in the
  // last test.
  EXPECT_NE(events.find(R"({"event":"Game_Starting_Scene","time":0.0})"), std::string::npos) << events;
  struct stat st {};
  ASSERT_EQ(stat(db.c_str(), &st), 0);
  // The mask drops the file type bits; 0600 leaves reading and writing to the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ProgramTest, ExitStatusTellsWhatWentWrong) {
  TempDir d;
  writeFile(d.path / "bad.txt", "wait 1\nfrobnicate\n");
  writeFile(d.path / "click.txt", "wait 0.5\nclick NoSuchButton\n");
  writeFile(d.path / "covered.txt", "wait 3\nclick PlayButton\n");  // the menu's cover is still up
  writeFile(d.path / "long.txt", "wait 1\nhold gas 86401\n");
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
           Case{"--headless --max-seconds nan" + dd, 2, "--max-seconds: must be a finite number"},
           Case{"--headless --max-seconds inf" + dd, 2, "--max-seconds: must be a finite number"},
           Case{"--headless --max-seconds 0x10" + dd, 2, "--max-seconds: must be a finite number"},
           Case{"--headless --max-seconds 1e-400" + dd, 2, "--max-seconds: must be a finite number"},
           Case{"--headless --vehicle 6" + dd, 2, "--vehicle"},
           Case{"--headless --seed -1" + dd, 2, "--seed: must be a whole number"},
           Case{"--headless --seed 18446744073709551616" + dd, 2, "--seed: must be a whole number"},
           Case{"--headless --level 99" + dd, 2, "there is no level 99; the levels are 1, 2, 3, 4, "},
           // The menus and the start-up scene have build indexes, but they are not levels.
           Case{"--headless --autoplay --level 30" + dd, 2, "there is no level 30; the levels are 1, 2, 3, 4, "},
           Case{"--headless --autoplay --level 31" + dd, 2, "there is no level 31;"},
           Case{"--headless --level 0" + dd, 2, "there is no level 0;"},
           Case{"--headless --level -3" + dd, 2, "there is no level -3;"},
           Case{"--headless --level 32" + dd, 2, "and 29, the tutorial"},
           Case{"--headless --script " + d.str() + "/long.txt" + dd, 2,
                "line 2: hold needs a number of seconds from 0 to 86400"},
           Case{"--headless --script " + d.str() + "/bad.txt" + dd, 2, "line 2"},
           Case{"--headless --script " + d.str() + "/missing.txt" + dd, 2, "missing.txt"},
           Case{"--headless --script " + d.str() + "/click.txt" + dd, 3, "NoSuchButton"},
           Case{"--headless --script " + d.str() + "/covered.txt" + dd, 3,
                "line 2: click PlayButton: covered by StartLoadingPanel"},
           Case{"--headless --script " + d.str() + "/ok.txt" + dd, 0, ""},
           Case{"--headless --max-seconds 1 --data-dir " + d.str() + "/afile", 1, "not a directory"},
           Case{"--headless --max-seconds 1 --data-dir ''", 2, "--data-dir: must not be empty"},
           Case{"--headless --max-seconds 1 --record ''" + dd, 2, "--record: must not be empty"},
           Case{"--headless --script /dev/zero" + dd, 2, "larger than 1 MB"},
           Case{"--headless --max-seconds 1 --record " + d.str() + "/data/settings.db" + dd, 2,
                "names one of the game's own files"},
           Case{"--headless --max-seconds 1 --record " + d.str() + "/data/../data/wildhaul.log" + dd, 2,
                "names one of the game's own files"},
           Case{"--version", 0, "wildhaul 0."},
       }) {
    auto r = runGame(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
  }
}

// No file may grow (as on a disk that refuses every write): the run plays on, and its end says it lost progress.
TEST(ProgramTest, ARunWhoseSettingsCouldNotBeSavedEndsWithItsOwnStatus) {
  TempDir d;
  auto r = runCommand("trap '' XFSZ; ulimit -f 0; exec " WILDHAUL_BINARY " --headless --max-seconds 3 --data-dir " +
                      d.str() + "/data");
  EXPECT_EQ(r.status, 4) << r.output;
  // Said once while playing, and once at the end with what was lost.
  EXPECT_EQ(occurrences(r.output, "cannot be saved"), 1u) << r.output;
  EXPECT_EQ(occurrences(r.output, "Could not save "), 1u) << r.output;
}

TEST(ProgramTest, HelpNamesEveryScriptCommand) {
  auto r = runGame("--help");
  ASSERT_EQ(r.status, 0) << r.output;
  for (const char* command :
       {"wait S", "click NAME", "tap X Y", "drag X1 Y1 X2 Y2 S", "key NAME", "hold CONTROL S", "autopilot on|off",
        "network on|off", "ads ready|none|result", "sensor on|off", "tilt X", "quit"})
    EXPECT_NE(r.output.find(command), std::string::npos) << command << "\n" << r.output;
}

// Under a script the driver hands the end of the level back to the script: it waits in the level-clear dialog
// and taps Home, instead of the whole run ending a second after the level.
TEST(ProgramTest, AutopilotInAScriptLeavesTheLevelEndToTheScript) {
  TempDir d;
  // A click on a button that is not there ends with status 3, so status 0 also shows that the
  // dialog was up after the 200 seconds.
  writeFile(d.path / "drive.txt", "autopilot on\nwait 200\nclick ClearHome\nwait 1\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --level 1 --script " + d.str() + "/drive.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string events = readFile(d.path / "analytics.jsonl");
  EXPECT_NE(events.find("\"Level_Complete_1\""), std::string::npos) << events;
  EXPECT_NE(events.find("\"Level_Complete_Home_1\""), std::string::npos) << events;
}

// All 14 levels open: the list slides to its end, and a script's finger drags it back to the first entry.
TEST(ProgramTest, AScriptDragScrollsTheLevelListBackToItsStart) {
  TempDir d;
  // Creates the save that the next two lines edit.
  ASSERT_EQ(runGame("--headless --data-dir " + d.str() + " --max-seconds 1").status, 0);
  setStoredInt(d.path / "settings.db", "FirstTime", 1);
  setStoredInt(d.path / "settings.db", "LevelsCleared", 14);
  // 4.5 seconds outlast the start-up cover, which still hides PlayButton at 3; the further 1.2 let
  // the list slide to its end.
  const std::string open = "wait 4.5\nclick PlayButton\nwait 1.2\n";
  std::string back;
  // Each drag moves the finger 700 units to the right, pulling the earlier entries back into view.
  for (int i = 0; i < 3; ++i) back += "drag 50 230 750 230 0.3\n";
  writeFile(d.path / "nodrag.txt", open + "click Level1\n");
  writeFile(d.path / "drag.txt", open + back + "click Level1\nwait 0.1\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --script " + d.str() + "/nodrag.txt");
  // The counter-check: without the drags the same click fails, so the second run's success is owed
  // to them.
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("click Level1: off the screen"), std::string::npos) << r.output;
  r = runGame("--headless --data-dir " + d.str() + " --script " + d.str() + "/drag.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(storedValue(d.path / "settings.db", "LoadLevel"), "1");
}

// With levels open up to the highest that is built, the driver finds that level in the list and plays it.
TEST(ProgramTest, TheDriverPlaysTheHighestOpenLevel) {
  TempDir d;
  ASSERT_EQ(runGame("--headless --data-dir " + d.str() + " --max-seconds 4").status, 0);
  // The loop below steps down past levels without a file: if 14 and 13 were missing it would stop
  // at 12. It goes no lower than 1.
  int highest = 14;  // the highest level of the list that is built, opened with all below it
  while (highest > 1 && !std::filesystem::exists(wh::levelFilePath(highest))) --highest;
  setStoredInt(d.path / "settings.db", "LevelsCleared", highest);
  auto r = runGame("--headless --data-dir " + d.str() + " --autoplay --max-seconds 30");
  ASSERT_EQ(r.status, 0) << r.output;
  // For level 14 this is "Level_14_Start_14"; the quotes make the whole event name match, not a
  // part of a longer one.
  const std::string start = "\"Level_" + std::to_string(highest) + "_Start_" + std::to_string(highest) + "\"";
  EXPECT_NE(readFile(d.path / "analytics.jsonl").find(start), std::string::npos) << readFile(d.path / "wildhaul.log");
}

TEST(ProgramTest, LaterRunsKeepTheFirstScreenSizeAndSwitchToLongEvents) {
  TempDir d;
  ASSERT_EQ(runGame("--headless --data-dir " + d.str() + " --max-seconds 1").status, 0);
  // Progress made in between, written the way another tool reading the same format would.
  const auto db = d.path / "settings.db";
  // The number that must turn up at the end of the event name below.
  setStoredInt(db, "LevelsCleared", 5);
  auto r = runGame("--headless --data-dir " + d.str() + " --max-seconds 1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(storedValue(db, "firstTimeUser"), "2");
  EXPECT_NE(readFile(d.path / "analytics.jsonl").find("Game_Starting_Scene_5"), std::string::npos);
}

}  // namespace
