/*
 * Turns SDL controller events into pad axis and button events for the input feed, merging all open
 * pads into one. Most events only serve as a prompt: handle() polls the pads again through
 * readAxes() and readButtons(), which feed differences. Axes are compared with the values last
 * fed, buttons with the state the engine's input reports. A button press is the exception, fed
 * straight from the event. open() starts the SDL subsystem, and close() releases the pads and then
 * the subsystem.
 */
#include "frontend/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Engine.h"
#include "engine/input/InputFeed.h"

namespace wh::frontend {

namespace {

// SDL's names for the game's pad axes and buttons, in the game's order.
constexpr SDL_GameControllerAxis kAxes[] = {SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_LEFTY,
                                            SDL_CONTROLLER_AXIS_RIGHTX,      SDL_CONTROLLER_AXIS_RIGHTY,
                                            SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
// The tables are indexed by enum value. This catches a missing or extra entry, but not a wrong
// order.
static_assert(std::size(kAxes) == static_cast<size_t>(PadAxis::Count));
constexpr SDL_GameControllerButton kButtons[] = {SDL_CONTROLLER_BUTTON_A,
                                                 SDL_CONTROLLER_BUTTON_B,
                                                 SDL_CONTROLLER_BUTTON_X,
                                                 SDL_CONTROLLER_BUTTON_Y,
                                                 SDL_CONTROLLER_BUTTON_BACK,
                                                 SDL_CONTROLLER_BUTTON_GUIDE,
                                                 SDL_CONTROLLER_BUTTON_START,
                                                 SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                 SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                                 SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                 SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                 SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                 SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                 SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
static_assert(std::size(kButtons) == static_cast<size_t>(PadButton::Count));

}  // namespace

Gamepads::~Gamepads() { close(); }

bool Gamepads::open() {
  open_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return open_;  // pads already plugged in arrive as "added" events
}

// A second call finds no pads and `open_` false, so the destructor may follow an explicit close().
// The pads go first, while their subsystem still runs.
void Gamepads::close() {
  for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
  pads_.clear();
  if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open_ = false;
}

// Every pad counts: an axis reads the pad pushed furthest, a button is held while any pad holds it. Only changes
// are fed, so a recording holds each move once.
void Gamepads::readAxes(InputFeed& feed) {
  for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) {
    float raw = 0;
    for (SDL_GameController* p : pads_) {
      const float v = static_cast<float>(SDL_GameControllerGetAxis(p, kAxes[a])) / 32767.0f;
      // Compares magnitudes but keeps the sign: pads at 0.5 and -0.8 give -0.8. On a tie the
      // earlier pad wins.
      if (std::fabs(v) > std::fabs(raw)) raw = v;
    }
    // SDL axes run from -32768 to 32767, so a full negative push lands just below -1 before this.
    raw = std::clamp(raw, -1.0f, 1.0f);
    if (raw == axes_[static_cast<size_t>(a)]) continue;
    axes_[static_cast<size_t>(a)] = raw;
    feed.feed({.kind = InputEvent::Kind::PadAxis, .arg = padAxisName(static_cast<PadAxis>(a)), .x = raw});
  }
}

void Gamepads::readButtons(const Input& input, InputFeed& feed) {
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    bool held = false;
    for (SDL_GameController* p : pads_) held = held || SDL_GameControllerGetButton(p, kButtons[b]) != 0;
    const auto button = static_cast<PadButton>(b);
    // Compared with the engine's state, not a copy kept here, so a press that handle() fed
    // directly still gets its release once no pad holds the button.
    if (held != input.padButton(button))
      feed.feed({.kind = held ? InputEvent::Kind::PadDown : InputEvent::Kind::PadUp, .arg = padButtonName(button)});
  }
}

bool Gamepads::handle(const SDL_Event& ev, Engine& engine, InputFeed& feed) {
  const Input& input = engine.input();
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // SDL may announce a pad twice (at start-up and when it is first opened): open each one once.
      const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(ev.cdevice.which);
      // For this event `which` is a device index, which can shift as pads come and go, so pads are
      // matched by instance id instead.
      const bool known = std::any_of(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id;
      });
      if (known) return true;
      if (SDL_GameController* p = SDL_GameControllerOpen(ev.cdevice.which)) {
        pads_.push_back(p);
        // SDL may return null for the name, which must not reach the string concatenation.
        const char* name = SDL_GameControllerName(p);
        engine.log().write(std::string("gamepad connected: ") + (name ? name : "unnamed"));
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // On removal `which` is already the instance id, unlike in the added event. A pad that
      // failed to open is not found here, and nothing is closed.
      auto gone = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == ev.cdevice.which;
      });
      if (gone != pads_.end()) {
        SDL_GameControllerClose(*gone);
        // Must come before the reads below, so they poll only the remaining pads; with none left,
        // axes read 0 and buttons read as up.
        pads_.erase(gone);
        engine.log().write("gamepad disconnected");
      }
      readAxes(feed);  // whatever it held is let go
      readButtons(input, feed);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: readAxes(feed); return true;
    case SDL_CONTROLLERBUTTONDOWN:
      // The event's own button goes down even when the pad already let it go again (a quick tap).
      for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        if (kButtons[b] == ev.cbutton.button)
          feed.feed({.kind = InputEvent::Kind::PadDown, .arg = padButtonName(static_cast<PadButton>(b))});
      return true;
    // Polls rather than feeding the release itself: while two pads hold A, letting go of one feeds
    // nothing.
    case SDL_CONTROLLERBUTTONUP: readButtons(input, feed); return true;
    default: return false;
  }
}

}  // namespace wh::frontend
