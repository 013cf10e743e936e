// A gamepad plugged into a real window (Xvfb), as SDL's virtual game controller: it moves and presses the
// buttons' focus, holds the driving keys, and can be pulled out again at any time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <iostream>

#include "engine/Engine.h"
#include "engine/ui/Focus.h"
#include "engine/ui/UI.h"
#include "frontend/Window.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;
using wh::test::EnvVar;
using wh::test::VirtualDisplay;

namespace {

// Takes one pad through being absent, plugged in, used and pulled out, against a single engine and
// window, so later checks build on the state earlier ones leave behind. A failed ASSERT merely
// returns from here, so the caller still has to look at the recorded result.
void playWithAPad() {
  Engine engine;
  auto& focus = engine.createObject("Focus").addComponent<FocusNavigator>();
  std::vector<std::string> tapped;
  for (const char* name : {"First", "Second"}) {
    Button& b = engine.createObject(name).addComponent<Button>();
    // First spans x 100 to 300 and Second 400 to 600 in the same row, so a step to the right can
    // lead from one to the other.
    b.rect = {name[0] == 'F' ? 100.0f : 400.0f, 200, 200, 60};
    b.onClick.addListener([&tapped, name] { tapped.push_back(name); });
  }
  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(engine, options)) << window.error();
  // Events are polled before the step, so the step already works with the new input.
  auto frame = [&] {
    window.pollEvents(engine);
    engine.step(0.02);
  };
  frame();
  EXPECT_FALSE(engine.log().containsPart("gamepad connected")) << "no pad, nothing changes";

  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_TRUE(pad) << SDL_GetError();
  // SDL passes a virtual button's state on when joysticks are updated, so press and release need a
  // frame each; set back to back, the press would be overwritten before it was noticed.
  auto button = [&](SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(pad, b, 1);
    frame();
    SDL_JoystickSetVirtualButton(pad, b, 0);
    frame();
  };
  frame();
  frame();
  EXPECT_EQ(engine.log().count("gamepad connected: Virtual Controller"), 1u) << "plugged in while the game runs";

  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // the first step shows the focus
  ASSERT_TRUE(focus.focused());
  EXPECT_EQ(focus.focused()->gameObject().name(), "First");
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(focus.focused()->gameObject().name(), "Second");
  button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(tapped, (std::vector<std::string>{"Second"}));

  // SDL axes run from -32768 to 32767, with negative X to the left, so both are near full
  // deflection. They are never set back, so the releases checked at the end must come from the
  // unplugging.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  frame();
  EXPECT_TRUE(engine.input().actionHeld(Action::Throttle)) << "the right trigger is the gas";
  EXPECT_TRUE(engine.input().actionHeld(Action::Left)) << "the stick steers";
  EXPECT_FALSE(engine.input().actionHeld(Action::Brake));

  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  frame();
  frame();
  EXPECT_TRUE(engine.log().containsPart("gamepad disconnected"));
  EXPECT_FALSE(engine.input().actionHeld(Action::Throttle)) << "a pulled-out pad lets go of what it held";
  EXPECT_FALSE(engine.input().actionHeld(Action::Left));
  window.close();
}

// Failures recorded in the child are lost with it, so they are printed to stderr and reduced to
// the exit code that the parent checks.
TEST(GamepadTest, APlugInPadMovesThePressesTheFocusAndDrives) {
  VirtualDisplay xvfb;
  if (xvfb.display.empty()) GTEST_SKIP() << "no X server (Xvfb) can be started here";
  // Set before the child process starts, because it inherits them.
  EnvVar display("DISPLAY", xvfb.display.c_str()), driver("SDL_VIDEODRIVER", "x11");
  // In a child process, as the other window tests: the GL driver holds memory until the process ends.
  EXPECT_EXIT(
      {
        playWithAPad();
        const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < r->total_part_count(); ++i)
          if (const auto& part = r->GetTestPartResult(i); part.failed())
            std::cerr << part.line_number() << ": " << part.message() << "\n";
        std::_Exit(r->Failed() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
