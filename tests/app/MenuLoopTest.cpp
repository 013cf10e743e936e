// The menu through the program: first-run defaults, the showroom's purchase, the whole loop start-up -> menu ->
// level -> home -> menu across runs, the rewarded videos, the network notices and the language button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/levels/LevelData.h"
#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

size_t countLines(const std::string& text, const std::string& line) {
  size_t n = 0, at = 0;
  const std::string framed = "\n" + line + "\n";
  const std::string all = "\n" + text;
  while ((at = all.find(framed, at)) != std::string::npos) {
    ++n;
    at += framed.size() - 1;
  }
  return n;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

struct MenuRun {
  TempDir dir;
  std::string db() const { return (dir.path / "settings.db").string(); }
  std::string value(const std::string& key, std::string* kind = nullptr) const { return storedValue(db(), key, kind); }
  std::string log() const { return readFile(dir.path / "wildhaul.log"); }
  std::vector<std::string> events() const { return eventNames(readFile(dir.path / "analytics.jsonl")); }
  /// Runs the program with a script (the menu is up 2.5 s after the start, under its cover for 1.5 s more).
  RunResult script(const std::string& lines, const std::string& extra = "") {
    static int n = 0;
    const auto file = dir.path / ("script" + std::to_string(++n) + ".txt");
    writeFile(file, lines);
    return run("--script " + file.string() + " " + extra);
  }
  RunResult run(const std::string& args) { return runGame("--headless --data-dir " + dir.str() + " " + args); }
};

const std::string kToShowroom = "wait 4.5\nclick PlayButton\nclick Level1\n";

TEST(MenuLoop, AFirstRunAppliesTheMenusDefaults) {
  MenuRun r;
  auto res = r.run("--max-seconds 4");
  ASSERT_EQ(res.status, 0) << res.output;
  EXPECT_EQ(r.value("FirstTime"), "1");
  EXPECT_EQ(r.value("LevelsCleared"), "1");
  EXPECT_EQ(r.value("Vehicle 0"), "1");
  EXPECT_EQ(r.value("Cash"), "1000");
  // Sound and music on (the switches' whole numbers), at full volume (the sliders' decimals).
  std::string kind;
  EXPECT_EQ(r.value("Sound", &kind), "0");
  EXPECT_EQ(kind, "int");
  EXPECT_EQ(r.value("Music", &kind), "0");
  EXPECT_EQ(kind, "int");
  EXPECT_EQ(r.value("SoundVolume", &kind), "1.0");
  EXPECT_EQ(kind, "float");
  EXPECT_EQ(r.value("MusicVolume", &kind), "1.0");
  EXPECT_EQ(kind, "float");
  EXPECT_EQ(r.events(), (std::vector<std::string>{"Game_Starting_Scene", "MainMenu_Start"}));
}

TEST(MenuLoop, BuyingTheSecondVehicleNeedsItsPriceInCash) {
  MenuRun r;
  // 1000 for a vehicle of 1500: the message comes up (its OK button can be tapped) and nothing changes.
  auto res = r.script(kToShowroom + "click ShowroomNext\nclick ShowroomBuy\nclick MessageOk\nquit\n");
  ASSERT_EQ(res.status, 0) << res.output;
  EXPECT_EQ(r.value("Cash"), "1000");
  EXPECT_EQ(r.value("Vehicle 1"), "");

  // A free-cash video watched to the end adds 1000; now the vehicle is bought, and play selects it.
  res = r.script(
      "wait 4.5\nclick FreeCash\nwait 0.5\nclick PlayButton\nclick Level1\nclick ShowroomNext\n"
      "click ShowroomBuy\nclick ShowroomPlay\nquit\n");
  ASSERT_EQ(res.status, 0) << res.output;
  EXPECT_EQ(r.value("Cash"), "500");
  EXPECT_EQ(r.value("Vehicle 1"), "1");
  EXPECT_EQ(r.value("SelectedVehicle"), "1");
}

TEST(MenuLoop, AVideoNotWatchedToTheEndOrNotThereCreditsNothing) {
  MenuRun r;
  auto res = r.script(
      "ads result skipped\nwait 4.5\nclick FreeCash\nwait 0.5\nads none\nclick FreeCash\nwait 0.1\n"
      "click NoAdsOk\nquit\n");
  ASSERT_EQ(res.status, 0) << res.output;  // the no-ads notice was up to be closed
  EXPECT_EQ(r.value("Cash"), "1000");
}

TEST(MenuLoop, TheWholeLoopKeepsProgressAndCashForTheNextRun) {
  MenuRun r;
  // From the start the driver plays: menu, level 1, the double reward, home, and into the menu again.
  auto res = r.run("--autoplay --max-seconds 75 --seed 3");
  ASSERT_EQ(res.status, 0) << res.output;
  const std::string log = r.log();
  EXPECT_EQ(countLines(log, "You Win"), 1u) << log;
  EXPECT_NE(log.find("Autopilot: going home"), std::string::npos);
  const auto events = r.events();
  for (const char* e : {"MainMenu_Start", "SelectLevel_1", "Level_1_Start", "Level_Complete_1", "Level_Complete_Home_1",
                        "Game_Starting_Scene_2", "MainMenu_Start_2"})
    EXPECT_TRUE(contains(events, e)) << e;
  EXPECT_EQ(r.value("LevelsCleared"), "2");
  // Back in the menu the driver buys the next vehicle up (1500) as soon as the reward pays for it.
  EXPECT_EQ(r.value("Vehicle 1"), "1");
  const int cash = std::stoi(r.value("Cash"));
  const int reward = cash + 1500;
  EXPECT_GT(reward, 30 + 7 * 200);
  EXPECT_LT(reward, 30 + 7 * 360);
  EXPECT_EQ(std::stoi(r.value("Score")), 2 * reward) << "the rewarded video doubled the score, not the cash";

  // The next run opens in the menu with level 2 unlocked and the reward as cash, and level 2 starts from it.
  res = r.script(kToShowroom + "click ShowroomBack\nclick Level2\nclick ShowroomPlay\nwait 1\nquit\n");
  ASSERT_EQ(res.status, 0) << res.output;
  EXPECT_EQ(r.value("Cash"), std::to_string(cash));
  EXPECT_EQ(r.value("LevelsCleared"), "2");
  EXPECT_EQ(r.value("LoadLevel"), "2");
  const auto later = r.events();
  EXPECT_EQ(std::count(later.begin(), later.end(), "MainMenu_Start_2"), 2);
  EXPECT_EQ(later.back(), "Level_2_Start_2");
}

TEST(MenuLoop, ALevelThatIsNotBuiltIsRefusedAndTheMenuStaysUsable) {
  // The first level of the list that has no file yet (levels are added over time).
  int missing = 0;
  for (int n = 2; n <= 14 && !missing; ++n)
    if (!std::filesystem::exists(wh::levelFilePath(n))) missing = n;
  if (!missing) GTEST_SKIP() << "every level of the list is built";
  const std::string n = std::to_string(missing);
  MenuRun r;
  ASSERT_EQ(r.run("--max-seconds 4").status, 0);
  // An edited save unlocks levels that do not exist yet.
  setStoredInt(r.db(), "LevelsCleared", missing);
  // The list slides toward the highest entry, so level 1 is dragged back into view before it is tapped.
  auto res = r.script(kToShowroom + "click ShowroomBack\nwait 1.2\nclick Level" + n + "\nclick ShowroomPlay\n" +
                      "click ShowroomBack\nwait 1.2\ndrag 50 230 750 230 0.3\ndrag 50 230 750 230 0.3\n" +
                      "click Level1\nclick ShowroomPlay\nwait 1\nquit\n");
  ASSERT_EQ(res.status, 0) << res.output;
  EXPECT_NE(r.log().find("\nLevel " + n + " cannot be loaded: there is no such level scene\n"), std::string::npos);
  EXPECT_EQ(r.events().back(), "Level_1_Start_" + n);
}

TEST(MenuLoop, OfflineNothingIsRequestedAndTheNoticesShow) {
  struct Case {
    const char* name;
    std::string script;
    int status;
    const char* video;  // "adss_rewardVideo" and "adss_clear" as the run leaves them
  };
  const std::string tail = "click PlayButton\nclick Level1\nclick ShowroomPlay\nquit\n";
  const Case cases[] = {
      {"online", "network on\nwait 4.5\nclick FreeCash\n" + tail, 0, "1"},
      {"offline", "network off\nwait 4.5\nclick FreeCash\nclick NoInternetClose\n" + tail, 0, "0"},
      {"notice gone after 2 s", "network off\nwait 4.5\nclick FreeCash\nwait 2.2\nclick NoInternetClose\n", 3, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuRun r;
    auto res = r.script(c.script);
    ASSERT_EQ(res.status, c.status) << res.output;
    EXPECT_EQ(r.value("adss_rewardVideo"), c.video);
    if (c.status == 0) {
      EXPECT_EQ(r.value("adss_clear"), c.video);
    }
  }

  // In the level the double-reward button shows its own notice, and the score stays single.
  MenuRun r;
  auto res = r.script("network off\n", "--autoplay --max-seconds 75 --seed 3");
  ASSERT_EQ(res.status, 0) << res.output;
  EXPECT_NE(r.log().find("Autopilot: closing the notice"), std::string::npos);
  EXPECT_EQ(r.value("LevelsCleared"), "2");
  EXPECT_EQ(r.value("Vehicle 1"), "1");
  EXPECT_EQ(std::stoi(r.value("Score")), std::stoi(r.value("Cash")) + 1500) << "the reward less the vehicle bought";
}

TEST(MenuLoop, TheLanguageButtonCyclesBackToEnglishAndArabicShapesTheLabels) {
  MenuRun r;
  std::string presses = "wait 4.5\nclick SettingsButton\n";
  for (int i = 0; i < 10; ++i) presses += "click LanguageButton\n";
  auto res = r.script(presses + "quit\n");
  ASSERT_EQ(res.status, 0) << res.output;
  EXPECT_EQ(r.value("Language"), "0");
  EXPECT_EQ(countLines(r.log(), "Language should get changed"), 10u);

  res = r.script(
      "wait 4.5\nclick SettingsButton\nclick LanguageButton\nclick LanguageButton\nclick LanguageButton\n"
      "wait 0.1\nquit\n");
  ASSERT_EQ(res.status, 0) << res.output;
  EXPECT_EQ(r.value("Language"), "3");
  // The next run opens in Arabic: every label of the menu is shaped as it starts.
  const size_t before = countLines(r.log(), "Arabic fixer, Called");
  EXPECT_GT(before, 0u);
  res = r.run("--max-seconds 4");
  ASSERT_EQ(res.status, 0) << res.output;
  EXPECT_GT(countLines(r.log(), "Arabic fixer, Called"), before);
}

}  // namespace
