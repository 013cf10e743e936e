// Gamepad events into the keys the driving and animal controls read (synthetic events: no device needed).
#include <gtest/gtest.h>

#include "frontend/Gamepad.h"

using namespace wh;

namespace {
SDL_Event button(Uint8 b, bool down) {
  SDL_Event ev{};
  ev.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  ev.cbutton.button = b;
  return ev;
}
SDL_Event axis(Uint8 a, Sint16 v) {
  SDL_Event ev{};
  ev.type = SDL_CONTROLLERAXISMOTION;
  ev.caxis.axis = a;
  ev.caxis.value = v;
  return ev;
}
}  // namespace

TEST(Gamepad, DpadStickAndButtonsHoldThePlayersKeys) {
  frontend::Gamepad pad;
  Input input;
  EXPECT_TRUE(pad.handle(button(SDL_CONTROLLER_BUTTON_DPAD_UP, true), input));
  EXPECT_TRUE(input.getKey(Key::Up));
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTY, -30000), input);
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTY, 0), input);
  EXPECT_TRUE(input.getKey(Key::Up)) << "the stick letting go keeps the d-pad's press";
  pad.handle(button(SDL_CONTROLLER_BUTTON_DPAD_UP, false), input);
  EXPECT_FALSE(input.getKey(Key::Up));
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 20000), input);
  EXPECT_TRUE(input.getKey(Key::Right));
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 8000), input);
  EXPECT_FALSE(input.getKey(Key::Right)) << "a slight tilt is no press";
  pad.handle(button(SDL_CONTROLLER_BUTTON_A, true), input);
  EXPECT_TRUE(input.getKey(Key::Space));
  pad.handle(button(SDL_CONTROLLER_BUTTON_START, true), input);
  input.beginFrame();
  EXPECT_TRUE(input.getKeyDown(Key::Escape));
  SDL_Event other{};
  other.type = SDL_MOUSEMOTION;
  EXPECT_FALSE(pad.handle(other, input));
}
