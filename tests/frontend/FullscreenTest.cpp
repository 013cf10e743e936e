// Full screen from F11 and from the settings panel, remembered between runs; the canvas scaled into any window
// with backdrops reaching its edges.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "frontend/Window.h"
#include "game/PrefKeys.h"
#include "game/menu/DisplaySettings.h"
#include "tests/support/MemoryStore.h"
#include "tests/support/Run.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;

namespace {

using FullscreenTest = test::DisplayTest;  // its X server's screen is 1024x768

void pressF11() {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&ev);
  }
}

void f11SwitchesAndIsRemembered() {
  Engine engine;
  engine.setStore(std::make_unique<test::MemoryStore>());
  engine.createObject("Camera").addComponent<Camera>();
  Image& backdrop = engine.createObject("Backdrop").addComponent<Image>();
  backdrop.rect = {0, 0, 800, 480};
  backdrop.color = {0, 0, 1, 1};

  WindowOptions options;
  options.sound = false;
  {
    Window window;
    ASSERT_TRUE(window.open(engine, options)) << window.error();
    EXPECT_EQ(engine.screen().width, 800);
    pressF11();
    window.pollEvents(engine);
    window.pollEvents(engine);  // the window manager's answer
    EXPECT_TRUE(engine.screen().windowFullscreen);
    EXPECT_EQ(engine.store().getInt(prefs::WindowFullscreen.name), 1);
    // This X server has no window manager, so the window keeps its size whatever SDL was told: the layout, the
    // picture and the taps follow the window, and the backdrop reaches its four edges (laid out for the 1024x768
    // screen, the canvas's lower edge fell outside the window and its corner stood in the window's middle).
    const int fullWidth = engine.screen().width, fullHeight = engine.screen().height;
    for (int i = 0; i < 3; ++i) {
      window.pollEvents(engine);
      engine.step(0.02);
      window.draw(engine);
    }
    {
      Pixels shot;
      window.draw(engine, &shot);
      ASSERT_EQ(shot.width, fullWidth);
      ASSERT_EQ(shot.height, fullHeight);
      for (auto [x, y] : {std::pair{3, fullHeight / 2},
                          {fullWidth - 4, fullHeight / 2},
                          {fullWidth / 2, 3},
                          {fullWidth / 2, fullHeight - 4}})
        EXPECT_EQ(shot.at(x, y) >> 8, 0x0000FFu) << x << "," << y;
    }

    // The game asking for its phone resolution does not shrink a full-screen window.
    engine.screen().setResolution(800, 480, true);
    window.pollEvents(engine);
    EXPECT_EQ(engine.screen().width, fullWidth);

    pressF11();
    window.pollEvents(engine);
    window.pollEvents(engine);
    EXPECT_FALSE(engine.screen().windowFullscreen);
    EXPECT_EQ(engine.store().getInt(prefs::WindowFullscreen.name), 0);
    EXPECT_EQ(engine.screen().width, 800) << "back to the window's own size";

    // A wider window: the canvas keeps its height and sits in the middle; the backdrop still fills the width.
    engine.screen().setResolution(1000, 480, false);
    window.pollEvents(engine);
    engine.step(0.02);
    Pixels shot;
    window.draw(engine, &shot);
    ASSERT_EQ(shot.width, 1000);
    for (int x : {3, 500, 996}) EXPECT_EQ(shot.at(x, 240) >> 8, 0x0000FFu) << "column " << x;
  }
  // The next start takes the stored choice before its window opens.
  Engine next;
  next.setStore(std::make_unique<test::MemoryStore>());
  next.store().setInt(prefs::WindowFullscreen.name, 1);
  restoreFullscreen(next);
  EXPECT_TRUE(next.screen().windowFullscreen);
}

TEST_F(FullscreenTest, F11SwitchesFullScreenAndTheChoiceIsRemembered) {
  EXPECT_EXIT(
      {
        f11SwitchesAndIsRemembered();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(FullscreenTest, TheSettingsPanelSwitchesFullScreen) {
  test::TempDir d;
  test::EnvVar audio("SDL_AUDIODRIVER", "dummy");
  const char* asan = std::getenv("ASAN_OPTIONS");
  test::EnvVar leaks("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str());
  const auto script = d.path / "fullscreen.txt";
  test::writeFile(script, "wait 4.5\nclick SettingsButton\nclick FullscreenButton\nwait 0.5\nquit\n");
  auto r = test::runGame("--data-dir " + d.str() + " --script " + script.string());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::storedValue(d.path / "settings.db", prefs::WindowFullscreen.name), "1");
  test::writeFile(script, "wait 4.5\nclick SettingsButton\nclick FullscreenButton\nquit\n");
  r = test::runGame("--data-dir " + d.str() + " --script " + script.string());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::storedValue(d.path / "settings.db", prefs::WindowFullscreen.name), "0");
}

}  // namespace
