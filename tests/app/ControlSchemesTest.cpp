// Level 1 through the program in each control type a player can pick in the control dialog, with the built-in
// driver taking over after the player's one tap.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Run.h"

using namespace wh::test;

namespace {

TEST(ControlSchemes, TheDriverClearsLevel1InEveryControlTypeChosenByATap) {
  struct Case {
    const char* button;
    const char* device;  // what the device can do, said before the level starts
    const char* stored;
  };
  for (const Case& c :
       {Case{"ControlButtons", "", "0"}, Case{"ControlTilt", "sensor on\n", "1"}, Case{"ControlSteering", "", "2"}}) {
    TempDir d;
    writeFile(d.path / "play.txt", std::string(c.device) + "wait 6\nclick " + c.button + "\nautopilot on\nwait 230\n");
    auto r = runGame("--headless --data-dir " + d.str() + " --level 1 --vehicle 0 --seed 7 --script " + d.str() +
                     "/play.txt");
    ASSERT_EQ(r.status, 0) << c.button << "\n" << r.output;
    EXPECT_EQ(storedValue(d.path / "settings.db", "ControlSelected"), c.stored) << c.button;
    const std::string log = readFile(d.path / "wildhaul.log");
    EXPECT_NE(log.find("Autopilot: level 1 cleared"), std::string::npos) << c.button << "\n" << log;
  }
}

TEST(ControlSchemes, WithoutATiltSensorTiltCannotBeChosen) {
  TempDir d;
  // The tap lands on the greyed choice and does nothing; a click by name finds nothing to press.
  writeFile(d.path / "tap.txt", "wait 6\ntap 400 208\nwait 0.5\nclick ControlTilt\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --level 1 --script " + d.str() + "/tap.txt");
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("click ControlTilt: no active, interactable button"), std::string::npos) << r.output;
  EXPECT_EQ(storedValue(d.path / "settings.db", "ControlSelected"), "");
}

}  // namespace
