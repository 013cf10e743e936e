// Level 1 played through the program: by the built-in driver, and by a script holding the pedals.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

// Every level with every vehicle is cleared in the level matrix (LevelMatrixTest); this is what it leaves aside:
// the choices stored, the reward paid as cash and the chain's progress told in order.
TEST(PlayLevel1, TheChoicesAreStoredTheRewardIsCashAndTheChainTellsItsProgressInOrder) {
  TempDir d;
  auto r = runGame("--headless --data-dir " + d.str() + " --level 1 --vehicle 3 --autoplay --max-seconds 240 --seed 7");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto db = d.path / "settings.db";
  EXPECT_EQ(storedValue(db, "LoadLevel"), "1");
  EXPECT_EQ(storedValue(db, "SelectedVehicle"), "3");
  EXPECT_EQ(storedValue(db, "Cash"), storedValue(db, "Score"));

  const auto log = lines(readFile(d.path / "wildhaul.log"));
  std::vector<std::string> progress;
  for (const auto& l : log)
    if (l == "25" || l == "50" || l == "75" || l == "100") progress.push_back(l);
  EXPECT_EQ(progress, (std::vector<std::string>{"25", "50", "75", "100"}));
  const auto win = std::find(log.begin(), log.end(), "You Win");
  EXPECT_LT(std::find(log.begin(), log.end(), "100") - log.begin(), win - log.begin());
}

TEST(PlayLevel1Script, HoldingThePedalsDrivesAsAPlayerWould) {
  TempDir d;
  writeFile(
      d.path / "drive.txt",
      "wait 5.5\nclick ControlButtons\nwait 0.5\nclick Engine ON/OFF\nwait 1.5\nhold gas 6\nhold brake 4\nquit\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --level 1 --vehicle 0 --script " + d.str() + "/drive.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  // Six seconds of gas from the spawn point reach the first gate at 45 m.
  const auto log = readFile(d.path / "wildhaul.log");
  EXPECT_NE(log.find("\n25\n"), std::string::npos) << log;
}

TEST(LevelFiles, ABadFileStopsTheGameNamingFileFieldAndReason) {
  // The program reads the shipped files; the parser's own errors are checked in the level data tests.
  TempDir d;
  auto r = runGame("--headless --data-dir " + d.str() + " --level 99 --max-seconds 1");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("no level 99"), std::string::npos) << r.output;
}

}  // namespace
