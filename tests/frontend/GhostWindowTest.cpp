// The best-run ghost and the replay controls in a real window: the ghost is drawn see-through over what lies
// behind it, and the playback bar takes the person's mouse and keys while the game ignores them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/lib/ReplayViewer.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/ui/UI.h"
#include "frontend/Window.h"
#include "tests/support/ShotColour.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;
using wh::test::exitWithFailures;
using WindowTest = wh::test::DisplayTest;

using wh::test::Rgb;
using wh::test::rgbAt;

namespace {

// Queues one made-up SDL event; nothing reacts to it until the next window.pollEvents. A key event
// uses only `key`, so callers pass 0, 0 for the position. Every other type is filled in as a
// left-button event, so pass only the two mouse button types here.
void pushEvent(Uint32 type, int x, int y, SDL_Keycode key = 0) {
  SDL_Event ev{};
  ev.type = type;
  // SDL_Event is a union: only the member that belongs to `type` may be filled, or one would
  // overwrite the other.
  if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = key;
  } else {
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.x = x;
    ev.button.y = y;
  }
  SDL_PushEvent(&ev);
}

// Draws one scene three times, with the box solid, see-through and gone. The engine is not stepped
// between the shots, so a change in the middle pixel comes from the box alone.
void drawGhostSeeThrough() {
  Engine engine;
  Object& cam = engine.createObject("Camera");
  cam.addComponent<Camera>();
  cam.transform().setPosition({0, 0, -5});
  Object& box = engine.createObject("Truck");
  box.transform().setEulerAngles({20, 30, 0});
  auto& r = box.addComponent<Renderer>();
  r.material = std::make_shared<Material>();
  r.material->color = {1, 0, 0, 1};

  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(engine, options)) << window.error();
  engine.step(0.02);
  Pixels solid, ghost, behind;
  window.draw(engine, &solid);
  r.material->opacity = 0.4f;  // as the best-run ghost draws the vehicle
  window.draw(engine, &ghost);
  if (const char* path = std::getenv("WILDHAUL_GHOST_SCREENSHOT")) {
    std::string error;
    EXPECT_TRUE(writePng(path, ghost, error)) << error;
  }
  box.setActive(false);
  window.draw(engine, &behind);

  const Rgb s = rgbAt(solid, 400, 240), g = rgbAt(ghost, 400, 240), b = rgbAt(behind, 400, 240);
  ASSERT_GT(s.r, 80);
  // The two limits below need this gap. With blue 0 on the box and 240 in the sky, the ghost must
  // land between 80 and 200, and an even 0.4/0.6 blend gives 144.
  ASSERT_GT(b.b, s.b + 60) << "the sky behind the box";
  // Four tenths of the box over six tenths of the sky, give or take the blend's rounding and gamma.
  EXPECT_GT(g.b, s.b + (b.b - s.b) / 3) << "the sky shows through the ghost";
  EXPECT_LT(g.b, b.b - (b.b - s.b) / 6) << "the ghost is still seen";
  window.close();
}

void replayBarTakesTheMouseAndKeys() {
  Engine overlay;  // first: the game's engine is the current one
  ReplayViewer viewer(overlay, 30);
  Engine engine;
  Button& under = engine.createObject("Everywhere").addComponent<Button>();
  // Covers the whole 800x480 canvas, so a click that leaked through to the game anywhere would
  // raise gameTaps.
  under.rect = {0, 0, 800, 480};
  int gameTaps = 0;
  under.onClick.addListener([&] { ++gameTaps; });

  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(engine, options)) << window.error();
  window.setInputIgnored(true);
  window.setOverlay(&overlay);
  viewer.beginWallFrame(1.0 / 60);

  pushEvent(SDL_MOUSEBUTTONDOWN, 480, 454);  // the 4x button
  pushEvent(SDL_MOUSEBUTTONUP, 480, 454);
  window.pollEvents(engine);
  EXPECT_EQ(viewer.speed(), 4);
  pushEvent(SDL_KEYDOWN, 0, 0, SDLK_SPACE);
  pushEvent(SDL_KEYUP, 0, 0, SDLK_SPACE);
  window.pollEvents(engine);
  // The speed is checked straight after pollEvents, but the pause only after this next wall frame.
  viewer.beginWallFrame(1.0 / 60);
  EXPECT_TRUE(viewer.paused());
  EXPECT_EQ(gameTaps, 0) << "the recorded run never feels the person's input";
  EXPECT_FALSE(engine.input().getKey(Key::Space));

  Pixels shot;
  window.draw(engine, &shot);
  // The first point lies on the 4x button clicked above, away from its middle; the last lies
  // outside the bar, as the brightness to compare its backing with.
  const Rgb chosen = rgbAt(shot, 462, 440), other = rgbAt(shot, 288, 440), bar = rgbAt(shot, 209, 420),
            game = rgbAt(shot, 150, 300);
  EXPECT_GT(chosen.r, chosen.b + 60) << "the chosen speed is marked";
  EXPECT_GT(other.b, other.r + 40) << "the others are plain buttons";
  EXPECT_LT(bar.r + bar.g + bar.b, game.r + game.g + game.b - 150) << "the bar's dark backing over the game";
  if (const char* path = std::getenv("WILDHAUL_REPLAY_SCREENSHOT")) {
    std::string error;
    EXPECT_TRUE(writePng(path, shot, error)) << error;
  }
  window.setOverlay(nullptr);
  window.close();
}

// The body runs in a child process, whose failed expectations the parent sees only through the
// exit code.
TEST_F(WindowTest, TheGhostIsDrawnSeeThrough) {
  EXPECT_EXIT(
      {
        drawGhostSeeThrough();
        exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

// A failed ASSERT only returns from the function, so exitWithFailures still runs and reports it.
TEST_F(WindowTest, TheReplayBarTakesTheMouseAndKeysWhileTheGameIgnoresThem) {
  EXPECT_EXIT(
      {
        replayBarTakesTheMouseAndKeys();
        exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
