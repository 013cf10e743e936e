// Every kind of input a person gives the window (keys, clicks, drags, the mouse wheel, a gamepad's buttons and
// axes, a finger held on a pedal) is recorded, and the recording replayed headless ends the same: the same
// analytics, the same stored values, the vehicle where it stood.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/lib/Replay.h"
#include "game/PrefKeys.h"
#include "tests/support/GameWithSound.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

// The virtual pad in the game's process, worked by lines appended to its file.
struct Pad {
  std::filesystem::path file;
  void send(const std::string& line) const { std::ofstream(file, std::ios::app) << line << "\n"; }
};

struct Case {
  const char* name;
  bool inLevel;          // level 1 under the built-in driver, or the first menu
  const char* recorded;  // what the recording must hold
  std::function<void(GameWithSound&, const Pad&)> play;
};

std::string lineWith(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  if (at == std::string::npos) return {};
  return text.substr(at, text.find('\n', at) - at);
}

// Every stored value but what the window measures of the machine: the screen size the first start notes and the
// quality it picks when none is stored. A headless replay has no window to measure.
std::string savedText(const std::filesystem::path& dir) {
  std::string out;
  for (const auto& [key, v] : wh::readSave(dir))
    if (key != "w" && key != "h" && key != wh::prefs::Graphics.name)
      out += key + "=" + std::to_string(v.i) + "/" + std::to_string(v.f) + "/" + v.s + "\n";
  return out;
}

TEST(WindowInputRoundTrip, EveryKindOfInputTheWindowFeedsReplaysToTheSameEnd) {
  if (!haveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  Xvfb x;
  if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb) can be started here";
  auto wait = [](GameWithSound& g, double s) { ASSERT_TRUE(g.listenFor(s)); };
  const std::vector<Case> cases = {
      {"keys", true, " key-down left",
       [&](GameWithSound& g, const Pad&) {
         g.xdotool("keydown Left");
         wait(g, 1);
         g.xdotool("keyup Left");
       }},
      {"clicks", true, " release 50 58", [&](GameWithSound& g, const Pad&) { g.tap(50, 58); }},  // "Pause"
      {"drags", true, " move 760 ",  // the gear lever, pulled down
       [&](GameWithSound& g, const Pad&) {
         g.xdotool(
             "mousemove 760 280 mousedown 1 mousemove 760 320 sleep 0.1 mousemove 760 360 sleep 0.1 "
             "mousemove 760 400 mouseup 1");
       }},
      {"holds", true, " press 630 440",  // the brake pedal, held
       [&](GameWithSound& g, const Pad&) {
         g.xdotool("mousemove 630 440 mousedown 1");
         wait(g, 1.5);
         g.xdotool("mouseup 1");
       }},
      {"pad buttons", true, " pad-down start",
       [&](GameWithSound& g, const Pad& pad) {
         pad.send("button start 1");
         wait(g, 0.3);
         pad.send("button start 0");
       }},
      {"pad axes", true, " pad-axis leftx -",
       [&](GameWithSound& g, const Pad& pad) {
         pad.send("axis leftx -30000");
         wait(g, 1);
         pad.send("axis leftx 0");
       }},
      // The level list, turned by the wheel before a level is tapped: without the turn another one is tapped.
      {"wheel", false, " wheel 400 230 -1",
       [&](GameWithSound& g, const Pad&) {
         g.tap(650, 335);  // "Not Now"
         wait(g, 0.5);
         g.tap(400, 190);  // "Play"
         wait(g, 1);
         g.xdotool("mousemove 400 230 click 5 click 5 click 5");
         wait(g, 0.5);
         g.tap(150, 230);  // level 1 where it stood, level 2 (locked) once turned
         wait(g, 0.5);
         g.tap(670, 427);  // "Play"
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    const std::string rec = d.str() + "/window.rec";
    const Pad pad{d.path / "pad.txt"};
    std::ofstream(pad.file).flush();
    std::vector<std::string> args = {
        "--data-dir", d.str() + "/live", "--max-seconds", c.inLevel ? "24" : "25", "--record", rec};
    if (c.inLevel) args.insert(args.end(), {"--level", "1", "--vehicle", "1", "--autoplay"});
    {
      // A sanitizer build's runtime would refuse to come after the preloaded pad.
      const char* asan = std::getenv("ASAN_OPTIONS");
      GameWithSound game(
          x.display, d.path / "sound.raw", args,
          {"LD_PRELOAD=" WILDHAUL_TEST_PAD_LIBRARY, "WILDHAUL_TEST_PAD=" + pad.file.string(),
           "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0:verify_asan_link_order=0"});
      const auto log = d.path / "live" / "wildhaul.log";
      const char* ready = c.inLevel ? "Autopilot: driving to checkpoint 1" : "Analytics: MainMenu_Start";
      for (int i = 0; i < 1200 && game.running(); ++i) {
        if (readFile(log).find(ready) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      wait(game, 1.5);
      c.play(game, pad);
      for (int i = 0; i < 1200 && game.running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ASSERT_EQ(game.stop(), 0);
    }
    const std::string text = readFile(rec);
    EXPECT_NE(text.find(c.recorded), std::string::npos) << c.recorded;

    const auto live = d.path / "live", again = d.path / "again";
    auto r = runGame("--headless --data-dir " + again.string() + " --replay " + rec);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(readFile(again / "analytics.jsonl"), readFile(live / "analytics.jsonl"));
    EXPECT_EQ(savedText(again), savedText(live));
    const std::string end = "wildhaul: the vehicle at the end";
    if (c.inLevel) {
      EXPECT_NE(lineWith(readFile(live / "wildhaul.log"), end), "");
    }
    EXPECT_EQ(lineWith(readFile(again / "wildhaul.log"), end), lineWith(readFile(live / "wildhaul.log"), end));
  }
}

}  // namespace
