// A person in the window: the mouse opens the settings and the controls screen, clicks the throttle's slot and
// types a key through X; the new binding is in the save.
#include <gtest/gtest.h>

#include "tests/support/GameWithSound.h"
#include "tests/support/Run.h"

using namespace wh::test;

namespace {

TEST(WindowControlsTest, APersonRebindsTheThrottleWithMouseAndKeyboard) {
  if (!haveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  Xvfb x;
  if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb) can be started here";
  TempDir d;
  {
    GameWithSound game(x.display, d.path / "sound.raw", {"--data-dir", d.str(), "--max-seconds", "120"});
    const auto log = d.path / "wildhaul.log";
    // The menu is up (its loading cover gone) some seconds after it says so: about 2 s in a plain build, over 10 s
    // under the sanitizers.
    for (int i = 0; i < 1200 && game.running(); ++i) {
      if (readFile(log).find("MainMenu_Start") != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Each step is given time enough for a slow (sanitizer) build to draw what the next one taps.
    ASSERT_TRUE(game.listenFor(15));
    game.tap(400, 255);  // "SettingsButton"
    ASSERT_TRUE(game.listenFor(3));
    game.tap(470, 407);              // "ControlsButton", on the settings' bottom row
    ASSERT_TRUE(game.listenFor(4));  // the controls screen is built when it is first opened
    game.tap(280, 130);              // the throttle's first key slot
    ASSERT_TRUE(game.listenFor(3));
    game.xdotool("key i");
    ASSERT_TRUE(game.listenFor(3));
    game.stop();
  }
  EXPECT_EQ(storedValue(d.path / "settings.db", "Input.Bind.Throttle.0"), "key:i") << readFile(d.path / "wildhaul.log");
}

}  // namespace
