// The road a new player takes, through the program headless: start-up, the menu, a level, the controls, the
// engine, a drive, pause and resume, the level's end and Next or Home. Only what a person does: taps at the
// centres of the buttons as the layout places them (no `click` by name), or keys alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

// Centres of the buttons on the 800x480 canvas, as the scenes lay them out.
const std::string kPlay = "tap 400 190\n";            // PlayButton {300, 160, 200, 60}
const std::string kLevel1 = "tap 100 230\n";          // Level1 {40, 170, 120, 120}
const std::string kShowroomPlay = "tap 695 432\n";    // ShowroomPlay {610, 405, 170, 55}
const std::string kButtonControls = "tap 400 165\n";  // ControlButtons {220, 140, 360, 50}
const std::string kEngine = "tap 735 360\n";          // Engine ON/OFF {680, 330, 110, 60}
const std::string kTutorialGotIt = "tap 400 320\n";   // ButtonsTutorialClose {300, 295, 200, 50}
const std::string kPause = "tap 50 58\n";             // PauseButton {10, 40, 80, 36}
const std::string kResume = "tap 535 365\n";          // PauseResume {470, 340, 130, 50}
const std::string kClearNext = "tap 535 365\n";       // ClearNext {470, 340, 130, 50}
const std::string kClearHome = "tap 265 365\n";       // ClearHome {200, 340, 130, 50}

// The drive itself is the built-in driver's (it taps and presses only what a player could); the script takes the
// wheel back at the level's end.
const std::string kDrive = "hold gas 2\n" + kPause + "wait 1\n" + kResume +
                           "wait 0.5\nautopilot on\nwait 120\n"
                           "autopilot off\nwait 1\n";

std::string byTaps(const std::string& end) {
  return "wait 4.5\n" + kPlay + "wait 0.5\n" + kLevel1 + "wait 0.5\n" + kShowroomPlay + "wait 8\n" + kButtonControls +
         "wait 0.5\n" + kEngine + "wait 1\n" + kTutorialGotIt + "wait 1\n" + kDrive + end + "wait 3\nquit\n";
}

// Keys alone: the first arrow or Return shows the focus, Return presses it, E starts the engine, Escape pauses
// and resumes.
std::string byKeys() {
  auto keys = [](std::vector<std::string> names) {
    std::string s;
    for (const auto& n : names) s += "key " + n + "\nwait 0.1\n";
    return s;
  };
  return "wait 4.5\n" + keys({"return", "return"}) + "wait 0.5\n" + keys({"return", "return"}) + "wait 0.5\n" +
         keys({"down", "right", "down", "return"}) + "wait 8\n" + keys({"return", "return"}) + "wait 0.5\n" +
         keys({"e"}) + "wait 1\n" + keys({"return", "return"}) + "wait 1\n" + keys({"escape"}) + "wait 1\n" +
         keys({"escape"}) + "wait 0.5\nautopilot on\nwait 120\nautopilot off\nwait 1\n" +
         keys({"down", "down", "right", "right", "return"}) + "wait 3\nquit\n";
}

TEST(PlayerRoad, FromStartUpThroughALevelAndOnWithTapsOrKeysAlone) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> events;
  };
  const std::vector<std::string> road = {"Game_Starting_Scene", "MainMenu_Start", "SelectLevel_1",
                                         "Level_1_Start",       "Level_Paused_1", "Level_Paused_Resume_1",
                                         "Level_Complete_1"};
  auto with = [&](std::vector<std::string> tail) {
    auto all = road;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const Case cases[] = {
      {"taps, then Next", byTaps(kClearNext), with({"Level_Complete_Next_1", "Level_2_Start"})},
      {"taps, then Home", byTaps(kClearHome),
       with({"Level_Complete_Home_1", "Game_Starting_Scene_2", "MainMenu_Start_2"})},
      {"keys alone, then Next", byKeys(), with({"Level_Complete_Next_1", "Level_2_Start"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    writeFile(d.path / "road.txt", c.script);
    auto r = runGame("--headless --data-dir " + d.str() + " --script " + d.str() + "/road.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(eventNames(readFile(d.path / "analytics.jsonl")), c.events);
    const auto db = d.path / "settings.db";
    EXPECT_EQ(storedValue(db, "ControlSelected"), "0") << "the button controls were chosen";
    EXPECT_EQ(storedValue(db, "Tutorial"), "1") << "the controls' tutorial was closed";
    EXPECT_EQ(storedValue(db, "LevelsCleared"), "2");
    const std::string log = readFile(d.path / "wildhaul.log");
    EXPECT_EQ(log.find("Autopilot: choosing button controls"), std::string::npos) << "the player chose them";
    EXPECT_EQ(log.find("Autopilot: starting the engine"), std::string::npos) << "the player started it";
  }
}

}  // namespace
