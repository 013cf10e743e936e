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
    ASSERT_TRUE(game.listenFor(5));  // the start-up scene hands over to the menu after 2.5 s
    game.tap(400, 255);              // "SettingsButton"
    ASSERT_TRUE(game.listenFor(1));
    game.tap(605, 407);              // "ControlsButton", beside the settings' back button
    ASSERT_TRUE(game.listenFor(1));
    game.tap(280, 130);              // the throttle's first key slot
    ASSERT_TRUE(game.listenFor(1));
    game.xdotool("key i");
    ASSERT_TRUE(game.listenFor(1));
    game.stop();
  }
  EXPECT_EQ(storedValue(d.path / "settings.db", "Input.Bind.Throttle.0"), "key:i")
      << readFile(d.path / "wildhaul.log");
}

}  // namespace
