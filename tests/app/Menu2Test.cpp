// The second main menu through the program: --menu2, first-run defaults, the video reward, a purchase.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Run.h"

using namespace wh::test;

namespace {

struct Menu2Run {
  TempDir d;
  RunResult r;
  std::filesystem::path data() const { return d.path / "data"; }
  std::filesystem::path db() const { return data() / "settings.db"; }
  std::string value(const std::string& key, std::string* kind = nullptr) const { return storedValue(db(), key, kind); }
};

// Runs the program on the second menu with `script` (the menu opens 2.5 s in, after the start-up scene).
void run(Menu2Run& m, const std::string& script) {
  writeFile(m.d.path / "script.txt", script);
  m.r = runGame("--headless --menu2 --data-dir " + m.data().string() + " --script " + m.d.str() + "/script.txt");
}

TEST(Menu2Test, FirstRunOfTheSecondMenuGivesCashButNoVehicle) {
  Menu2Run m;
  run(m, "wait 3\n");
  ASSERT_EQ(m.r.status, 0) << m.r.output;
  EXPECT_EQ(m.value("FirstTime"), "1");
  EXPECT_EQ(m.value("Cash"), "1500");
  EXPECT_EQ(m.value("LevelsCleared"), "1");
  EXPECT_EQ(m.value("Vehicle 0"), "") << "this menu gives no vehicle";
  // Sound and music on, at full volume.
  std::string kind;
  EXPECT_EQ(m.value("Sound", &kind), "0");
  EXPECT_EQ(kind, "int");
  EXPECT_EQ(m.value("Music", &kind), "0");
  EXPECT_EQ(kind, "int");
  EXPECT_EQ(m.value("SoundVolume", &kind), "1.0");
  EXPECT_EQ(kind, "float");
  EXPECT_EQ(m.value("MusicVolume", &kind), "1.0");
  EXPECT_EQ(kind, "float");
  // The first menu's start event never comes: this run opened the second one.
  EXPECT_EQ(readFile(m.data() / "analytics.jsonl").find("MainMenu_Start"), std::string::npos);
}

TEST(Menu2Test, AWatchedVideoPays500AndASkippedOneNothing) {
  struct Case {
    const char* result;
    const char* cash;
  };
  for (const Case c : {Case{"finished", "2000"}, Case{"skipped", "1500"}}) {
    Menu2Run m;
    run(m, std::string("ads ready\nads result ") + c.result + "\nwait 3\nclick FreeCashButton\nwait 1.5\n");
    ASSERT_EQ(m.r.status, 0) << m.r.output;
    EXPECT_EQ(m.value("Cash"), c.cash) << c.result;
    EXPECT_NE(m.value("Finished"), "1") << c.result;
    EXPECT_EQ(m.value("adss_rewardVideo"), "0") << c.result;
  }
}

TEST(Menu2Test, TooLittleCashRefusesThenABoughtVehicleIsDrivenInTheChosenLevel) {
  Menu2Run m;
  run(m,
      "wait 3\n"
      "click PlayButton\nwait 0.1\n"
      "click Level1\nclick LevelsPlay\nwait 0.1\n"
      "click ShowroomNext\nclick ShowroomNext\n"  // vehicle 2 costs more than the 1500 of a first run
      "click ShowroomBuy\nclick ShowroomPlay\nwait 0.1\nclick MessageOk\n"
      "click ShowroomPrevious\nclick ShowroomBuy\n"  // vehicle 1 costs exactly 1500
      "click ShowroomPlay\nwait 3\n");
  ASSERT_EQ(m.r.status, 0) << m.r.output;
  EXPECT_EQ(m.value("Vehicle 2"), "");
  EXPECT_EQ(m.value("Vehicle 1"), "1");
  EXPECT_EQ(m.value("Cash"), "0");
  EXPECT_EQ(m.value("SelectedVehicle"), "1");
  EXPECT_EQ(m.value("LoadLevel"), "1");
  EXPECT_NE(readFile(m.data() / "analytics.jsonl").find("Level_1_Start"), std::string::npos);
}

TEST(Menu2Test, ALockedLevelCannotBeTapped) {
  Menu2Run m;
  run(m, "wait 3\nclick PlayButton\nwait 0.1\nclick Level2\n");
  EXPECT_EQ(m.r.status, 3) << m.r.output;
  EXPECT_NE(m.r.output.find("Level2"), std::string::npos) << m.r.output;
  EXPECT_EQ(m.value("LoadLevel"), "");
}

// The built-in driver plays from the second menu as from the first: the level list, a vehicle, the level.
TEST(Menu2Test, TheDriverPlaysFromTheSecondMenu) {
  Menu2Run m;
  m.r = runGame("--headless --menu2 --autoplay --max-seconds 120 --seed 3 --data-dir " + m.data().string());
  ASSERT_EQ(m.r.status, 0) << m.r.output;
  const std::string log = readFile(m.data() / "wildhaul.log");
  EXPECT_EQ(log.find("Autopilot: waiting for a level\nAutopilot: waiting for a level"), std::string::npos);
  const size_t chosen = log.find("Autopilot: choosing level 1");
  ASSERT_NE(chosen, std::string::npos) << log;
  EXPECT_NE(log.find("Autopilot: level 1 cleared", chosen), std::string::npos) << log;
}

}  // namespace
