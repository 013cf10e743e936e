/*
 * Translates SDL controller events into held or pressed engine keys for one pad at a time. Arrow
 * keys have two sources, d-pad and left stick, whose states are kept in held_ and merged by hold;
 * the other buttons go straight to the input.
 */
#include "frontend/Gamepad.h"

namespace wh::frontend {

namespace {
// Stick travel that counts as a press, out of 32767.
constexpr int kStickPress = 16000;
// Slots: d-pad up, down, left, right, then the stick's up, down, left, right.
constexpr Key kArrow[4] = {Key::Up, Key::Down, Key::Left, Key::Right};
}  // namespace

Gamepad::~Gamepad() {
  if (pad_) SDL_GameControllerClose(pad_);
}

// Slots n and n + 4 are the same direction from the two sources. With d-pad up (slot 0) down,
// centring the stick clears slot 4 but Up stays held.
void Gamepad::hold(Input& input, size_t slot, Key key, bool on) {
  held_[slot] = on;
  const size_t other = slot < 4 ? slot + 4 : slot - 4;
  input.setKeyHeld(key, on || held_[other]);
}

bool Gamepad::handle(const SDL_Event& ev, Input& input) {
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, while in the removed event it is an instance id, so the
      // two are never compared directly.
      if (!pad_) pad_ = SDL_GameControllerOpen(ev.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && SDL_GameControllerGetJoystick(pad_) &&
          SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == ev.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        // Lets go of what the pad may have held, since its own release events can no longer be
        // counted on.
        for (size_t i = 0; i < 4; ++i) input.setKeyHeld(kArrow[i], false);
        input.setKeyHeld(Key::Space, false);
        held_.fill(false);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      switch (ev.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: hold(input, 0, Key::Up, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: hold(input, 1, Key::Down, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: hold(input, 2, Key::Left, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: hold(input, 3, Key::Right, down); break;
        case SDL_CONTROLLER_BUTTON_A: input.setKeyHeld(Key::Space, down); break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
          if (down) input.pressKey(Key::Escape);
          break;
        default: break;
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int v = ev.caxis.value;
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // Both directions are updated on each motion: a value of -20000 holds Up and clears Down,
        // so a stick flung across leaves no key behind. SDL's Y axis is negative upwards.
        hold(input, 4, Key::Up, v < -kStickPress);
        hold(input, 5, Key::Down, v > kStickPress);
      } else if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        hold(input, 6, Key::Left, v < -kStickPress);
        hold(input, 7, Key::Right, v > kStickPress);
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace wh::frontend
