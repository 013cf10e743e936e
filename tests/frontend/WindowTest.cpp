/*
 * Drives a real SDL window around an Engine and checks both directions: pixels read back from a
 * drawn frame, and SDL events that end up as clicks, keys and a quit request. Synthetic events
 * wait in SDL's queue until pollEvents hands them to the engine, and components read them in the
 * next step, so the checks follow the order push, poll, step. The bodies that open a window
 * themselves run in a child process. Two further tests start the game program, with a display and
 * without one.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UI.h"
#include "frontend/Window.h"
#include "packages/animal/AnimalBuilder.h"
#include "packages/animal/AnimalInput.h"
#include "tests/support/Run.h"
#include "tests/support/ShotColour.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;
using wh::test::EnvVar;
using wh::test::exitWithFailures;
using wh::test::VirtualDisplay;
using WindowTest = wh::test::DisplayTest;

using wh::test::Rgb;
using wh::test::rgbAt;

namespace {

// Records the escape key as the game would read it.
struct EscapeProbe : Component {
  // Counts updates, not presses: a press reported in two frames would give 2, and a missed one 0.
  int seen = 0;
  void Update() override { seen += engine().input().getKeyDown(Key::Escape) ? 1 : 0; }
};

// Queues a left-button event at window coordinates. Any type other than SDL_MOUSEBUTTONDOWN is
// marked as released, so pass only the two button types.
void pushMouse(Uint32 type, int x, int y) {
  SDL_Event ev{};
  ev.type = type;
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  ev.button.x = x;
  ev.button.y = y;
  // SDL numbers its windows from 1, so 0 names no particular window.
  ev.button.windowID = 0;
  // SDL copies the event into its queue, so the local may go out of scope.
  SDL_PushEvent(&ev);
}

// Only the keycode is filled in; the scancode stays unknown and the repeat flag 0, so the key has
// to be recognised by its symbol.
void pushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event ev{};
  ev.type = type;
  ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  ev.key.keysym.sym = key;
  SDL_PushEvent(&ev);
}

// A failed ASSERT returns from this function early, which is why it returns void; the caller still
// goes on to report the failures.
void drawSceneAndFeedInput() {
  Engine engine;
  Object& cam = engine.createObject("Camera");
  cam.addComponent<Camera>();
  cam.transform().setPosition({0, 0, -5});
  Object& box = engine.createObject("Box");
  box.transform().setEulerAngles({20, 30, 0});
  auto& r = box.addComponent<Renderer>();
  r.material = std::make_shared<Material>();
  r.material->color = {1, 0, 0, 1};

  Button& button = engine.createObject("Go").addComponent<Button>();
  button.rect = {20, 20, 200, 60};
  int clicks = 0;
  button.onClick.addListener([&] { ++clicks; });
  Text& label = engine.createObject("Label", &button.gameObject()).addComponent<Text>();
  label.rect = button.rect;
  label.text = "Go 出发 Назад 뒤로";
  label.color = {0, 0.8f, 0, 1};
  label.fontSize = 24;
  Image& bar = engine.createObject("Bar").addComponent<Image>();
  bar.rect = {600, 400, 180, 40};
  bar.color = {0, 0, 1, 1};
  bar.setFillAmount(0.5f);
  auto& probe = engine.createObject("Probe").addComponent<EscapeProbe>();

  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(engine, options)) << window.error();
  // The options changed only the sound, so 800 by 480 is the default size.
  EXPECT_EQ(engine.screen().width, 800);
  EXPECT_EQ(engine.screen().height, 480);
  // Opening the window fills in this hook; after a refused open it stays empty, as NoDisplayTest
  // checks.
  EXPECT_TRUE(engine.app().launchExternal);

  engine.step(0.02);
  Pixels shot;
  window.draw(engine, &shot);
  // The size must be right before going on, because the samples below use fixed pixel positions.
  ASSERT_EQ(shot.width, 800);
  ASSERT_EQ(shot.height, 480);
  // Optionally keeps the picture for viewing by eye; with the variable unset nothing is written.
  if (const char* path = std::getenv("WILDHAUL_SCREENSHOT")) {
    std::string error;
    EXPECT_TRUE(writePng(path, shot, error)) << error;
  }

  const Rgb middle = rgbAt(shot, 400, 240);
  EXPECT_GT(middle.r, 80);
  EXPECT_LT(middle.g, 20);
  EXPECT_LT(middle.b, 20);
  const Rgb sky = rgbAt(shot, 400, 20);
  EXPECT_GT(sky.b, 150) << "the camera's background";
  // The button spans y 20 to 80, so y 74 is still on its face, 6 pixels above the lower edge.
  const Rgb face = rgbAt(shot, 40, 74);  // below the label
  EXPECT_GT(face.r, 200);
  EXPECT_GT(face.g, 200);
  EXPECT_GT(face.b, 200) << "a bare button has a light face";
  int ink = 0;  // the label's green on the button face
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 220; ++x) {
      const Rgb c = rgbAt(shot, x, y);
      // Adds 1 for each pixel that passes. Full ink has green near 204 (0.8 of 255), so the limit
      // of 120 also lets in partly covered glyph edges, while the light face fails on red and
      // blue.
      ink += c.g > 120 && c.r < 100 && c.b < 100;
    }
  EXPECT_GT(ink, 100);
  // The bar runs from x 600 to 780, and half of its 180 pixels ends at 690: x 620 lies in the
  // filled part and x 770 in the empty one.
  const Rgb filled = rgbAt(shot, 620, 420), empty = rgbAt(shot, 770, 420);
  EXPECT_TRUE(filled.b > 200 && filled.r < 30 && filled.g < 30);
  EXPECT_FALSE(empty.b > 200 && empty.r < 30 && empty.g < 30) << "the image is filled to half its width";

  // A tap on the button, the escape key, then the window closing.
  pushMouse(SDL_MOUSEBUTTONDOWN, 60, 40);
  // The release is 2 pixels away from the press but still inside the button, so it completes the
  // click.
  pushMouse(SDL_MOUSEBUTTONUP, 62, 42);
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  pushKey(SDL_KEYUP, SDLK_ESCAPE);
  pushKey(SDL_KEYDOWN, SDLK_w);
  window.pollEvents(engine);
  // The click listener has already run inside pollEvents, before any step.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(engine.input().getKey(Key::W));
  // W was pressed and not released, so it reads as held. Escape went down and up within one poll,
  // so it is no longer held, yet its press must still reach the next step.
  EXPECT_FALSE(engine.input().getKey(Key::Escape));
  // Two steps, so that the press is shown to count in one of them and not again in the other.
  engine.step(0.02);
  engine.step(0.02);
  EXPECT_EQ(probe.seen, 1);

  engine.screen().setResolution(640, 400, true);  // the game asks for a resolution: the window follows
  window.pollEvents(engine);
  // Reuses the earlier 800 by 480 picture, so draw has to resize it as well as fill it.
  window.draw(engine, &shot);
  EXPECT_EQ(shot.width, 640);
  EXPECT_EQ(shot.height, 400);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window.pollEvents(engine);
  EXPECT_TRUE(engine.app().quitRequested());
  window.close();
  EXPECT_FALSE(window.isOpen());
}

// Failed checks in the child are unknown to the parent, so the exit code carries them: 0 means
// that none failed.
TEST_F(WindowTest, DrawsTheSceneAndTheUiAndFeedsInput) {
  // In a child process: the GL driver and D-Bus hold memory until the process ends, which leak checks would count.
  EXPECT_EXIT(
      {
        drawSceneAndFeedInput();
        exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(WindowTest, ProgramOpensAWindowWhenADisplayIsThere) {
  test::TempDir d;
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  // The GL driver and D-Bus hold memory until the program ends; sanitizer builds must not count that as a leak.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // Appends to the options already set, so the others stay in force. With none set the value is
  // ":detect_leaks=0", whose leading colon is just an empty entry.
  EnvVar leaks("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str());
  auto r = test::runGame("--data-dir " + d.str() + " --max-seconds 1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("running headless"), std::string::npos) << r.output;
  EXPECT_EQ(test::storedValue(d.path / "settings.db", "w"), "800") << "the start-up scene saw the window's size";
}

TEST(NoDisplayTest, WindowRefusesAndProgramSaysToRunHeadless) {
  // SDL finds a display through the first two variables and a forced backend through the third, so
  // all three are cleared for this test.
  EnvVar display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  Engine engine;
  Window window;
  EXPECT_FALSE(window.open(engine));
  EXPECT_TRUE(window.noDisplay()) << window.error();
  EXPECT_FALSE(window.isOpen());
  EXPECT_FALSE(engine.app().launchExternal);

  test::TempDir d;
  // Without a window nobody could see or tap the menu it would run: it stops at once and says what to do.
  auto r = test::runGame("--data-dir " + d.str());
  EXPECT_EQ(r.status, 1) << r.output;
  // Compares the whole output, so one extra line of logging would fail this too.
  EXPECT_EQ(r.output, "wildhaul: no display: run with --headless to play without a window\n");
}

}  // namespace

namespace {

// A horse on a field with its forward button, walked in the window by a mouse hold and by a key.
void walkTheAnimalInTheWindow() {
  Engine engine;
  // Declared after the engine it refers to, so it is destroyed first.
  PhysicsWorld physics(engine);
  Object& field = engine.createObject("Field");
  // A slab 1 unit thick centred at -0.5 has its top at y = 0.
  field.transform().setPosition({0, -0.5f, 0});
  field.addComponent<BoxCollider>(Vec3(200, 1, 200));
  animal::AnimalSpec desc;
  desc.colour = {0.9f, 0.45f, 0.1f, 1};
  Object& horse = animal::buildAnimal(engine, desc);
  Object& cam = engine.createObject("Camera");
  cam.addComponent<Camera>();
  cam.transform().setPosition({6, 5, -6});
  cam.transform().lookAt({0, 1, 0});
  Object& pad = engine.createObject("AnimalControls");
  Object& forward = engine.createObject("AnimalForward", &pad);
  auto& look = forward.addComponent<Image>();
  look.rect = {690, 300, 100, 80};
  look.color = {0.95f, 0.85f, 0.55f, 0.6f};
  forward.addComponent<animal::AnimalInputControl>(animal::AnimalControlKind::Forward);

  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(engine, options)) << window.error();
  // Polls before each step so that queued input takes effect in that same step. Time is simulated:
  // 1.0 second is about 50 steps, however long they really take.
  auto run = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      window.pollEvents(engine);
      engine.step(0.02);
    }
  };
  run(0.2);
  Pixels shot;
  window.draw(engine, &shot);
  int orange = 0;  // the horse's own colour, lit from any side
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const Rgb c = rgbAt(shot, x, y);
      // Tests the order of the channels more than their brightness, so shaded parts count too.
      // Half-lit orange of about (115, 57, 13) passes: 115 > 87, 57 > 28 and 13 < 90.
      orange += c.r > 90 && c.r > c.g + 30 && c.g > c.b + 15 && c.b < 90;
    }
  EXPECT_GT(orange, 300) << "the animal is drawn";

  const float start = horse.transform().position().z;
  // The centre of the forward button, which spans 690 to 790 by 300 to 380.
  pushMouse(SDL_MOUSEBUTTONDOWN, 740, 340);
  run(1.0);
  const float held = horse.transform().position().z;
  EXPECT_GT(held - start, 1.0f) << "the mouse holds the forward button";
  pushMouse(SDL_MOUSEBUTTONUP, 740, 340);
  run(1.0);
  // Read a full second after the release, so the distance needed to stop is not mistaken for
  // drifting.
  const float letGo = horse.transform().position().z;
  run(0.5);
  EXPECT_NEAR(horse.transform().position().z, letGo, 0.01f) << "let go, it stands";

  pushKey(SDL_KEYDOWN, SDLK_UP);
  run(1.0);
  pushKey(SDL_KEYUP, SDLK_UP);
  const float keyed = horse.transform().position().z;
  EXPECT_GT(keyed - letGo, 1.0f) << "the arrow key walks it while its button is shown";
  // The key-up queued above is delivered only here; the position was read before it with no step
  // in between.
  run(1.0);

  window.close();
}

}  // namespace

TEST_F(WindowTest, WalksTheAnimalWithTheMouseAndTheKeys) {
  EXPECT_EXIT(
      {
        walkTheAnimalInTheWindow();
        exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}
