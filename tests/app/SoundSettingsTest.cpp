// Sound and music as a player sets them, through the program: the settings screen's switches and sliders, a
// restart on the same save, and a level. What would be heard is read from the line the program writes at the end
// of a run (the listener's volume and each playing loop with its volume).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogText.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

struct SoundRun {
  TempDir d;
  std::filesystem::path data() const { return d.path / "data"; }
  // Runs the program on this save with `script` and `args`; returns the run's "sound at the end" line.
  std::string run(const std::string& script, const std::string& args = "") {
    writeFile(d.path / "script.txt", script);
    const RunResult r =
        runGame("--headless --data-dir " + data().string() + " --script " + d.str() + "/script.txt " + args);
    EXPECT_EQ(r.status, 0) << r.output;
    std::string last;
    for (const std::string& l : lines(readFile(data() / "wildhaul.log")))
      if (l.rfind("wildhaul: sound at the end: ", 0) == 0) last = l;
    return last;
  }
};

// The menu opens 2.5 s in and its start cover goes 1.5 s later.
constexpr const char* kToSettings = "wait 5\nclick SettingsButton\nwait 0.5\n";

struct Menu {
  const char* name;
  const char* args;
  int soundSliderY, musicSliderY;  // the middle of each slider's track; it runs from x 300 to 550
};
const Menu kMenus[] = {{"first menu", "", 180, 135}, {"second menu", "--menu2", 160, 120}};

TEST(SoundSettings, SwitchingOffAndOnInTheMenuLeavesTheNextStartAudible) {
  for (const Menu& m : kMenus) {
    SCOPED_TRACE(m.name);
    SoundRun s;
    s.run(
        std::string(kToSettings) + "click SoundSwitch\nclick SoundSwitch\nclick MusicSwitch\nclick MusicSwitch\nquit\n",
        m.args);
    // The next start of the game, on the same save.
    EXPECT_EQ(s.run("wait 5\nquit\n", m.args),
              "wildhaul: sound at the end: listener volume 1.00; MenuMusic playing at volume 1.00");
  }
}

TEST(SoundSettings, SlidersAtTheBottomSilenceTheLevel) {
  for (const Menu& m : kMenus) {
    SCOPED_TRACE(m.name);
    SoundRun s;
    const std::string sound = std::to_string(m.soundSliderY), music = std::to_string(m.musicSliderY);
    s.run(std::string(kToSettings) + "tap 300 " + sound + "\ntap 300 " + music + "\nwait 0.5\nquit\n", m.args);
    // The level's music starts after its spoken instructions (6 s) and a second more.
    EXPECT_EQ(s.run("wait 9\nquit\n", "--level 1 --vehicle 0"),
              "wildhaul: sound at the end: listener volume 0.00; BgMusic playing at volume 0.00");
  }
}

TEST(SoundSettings, TheLevelTakesTheSlidersVolumeAndItsSwitchBringsItBack) {
  SoundRun s;
  // The sound slider at its middle: half volume.
  s.run(std::string(kToSettings) + "tap 425 180\nwait 0.5\nquit\n");
  setStoredInt(s.data() / "settings.db", "Tutorial", 1);  // a player who has seen the driving tutorial
  const std::string toPause =
      "wait 5.5\nclick ControlButtons\nwait 0.5\nclick Engine ON/OFF\nwait 1\nclick PauseButton\n";
  const std::string paused = s.run(toPause + "quit\n", "--level 1 --vehicle 0");
  EXPECT_EQ(paused.rfind("wildhaul: sound at the end: listener volume 0.00", 0), 0u) << "a pause is silent: " << paused;
  const std::string resumed = s.run(toPause + "click PauseResume\nwait 0.5\nquit\n", "--level 1 --vehicle 0");
  EXPECT_EQ(resumed.rfind("wildhaul: sound at the end: listener volume 0.50", 0), 0u) << resumed;
  const std::string switched =
      s.run(toPause + "click PauseSoundSwitch\nclick PauseSoundSwitch\nclick PauseResume\nwait 0.5\nquit\n",
            "--level 1 --vehicle 0");
  EXPECT_EQ(switched.rfind("wildhaul: sound at the end: listener volume 0.50", 0), 0u)
      << "off and on again is the slider's volume, not full volume: " << switched;
}

TEST(SoundSettings, AMenuOpenedFromAPausedLevelIsNotSilent) {
  for (const Menu& m : kMenus) {
    SCOPED_TRACE(m.name);
    SoundRun s;
    s.run("wait 5\nquit\n", m.args);  // the menu's first run: sound and music on
    setStoredInt(s.data() / "settings.db", "Tutorial", 1);
    const std::string line = s.run(
        "wait 5.5\nclick ControlButtons\nwait 0.5\nclick Engine ON/OFF\nwait 1\nclick PauseButton\nwait 0.2\n"
        "click PauseHome\nwait 6\nquit\n",
        std::string("--level 1 --vehicle 0 ") + m.args);
    EXPECT_EQ(line, "wildhaul: sound at the end: listener volume 1.00; MenuMusic playing at volume 1.00");
  }
}

}  // namespace
