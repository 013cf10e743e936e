#include "frontend/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "game/controls/KeyConsumers.h"

namespace wh::frontend {

namespace {

// SDL's names for the game's pad axes and buttons, in the game's order.
constexpr SDL_GameControllerAxis kAxes[] = {SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,
                                            SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY,
                                            SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
static_assert(std::size(kAxes) == static_cast<size_t>(PadAxis::Count));
constexpr SDL_GameControllerButton kButtons[] = {
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,           SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_BACK,        SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_START,      SDL_CONTROLLER_BUTTON_LEFTSTICK,   SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,  SDL_CONTROLLER_BUTTON_DPAD_LEFT,   SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
static_assert(std::size(kButtons) == static_cast<size_t>(PadButton::Count));

// The gear lever's next step, as a drag onto it would choose (drive, neutral, reverse, and round).
void nextGear(Engine& engine) {
  Object* lever = engine.find("GearLever");
  auto* bar = lever ? lever->getComponent<Scrollbar>() : nullptr;
  if (!bar || !bar->interactable || !bar->isActiveAndEnabled()) return;
  const int steps = std::max(2, bar->numberOfSteps);
  const float step = 1.0f / static_cast<float>(steps - 1);
  const float next = bar->value() + step > 1.0f + 1e-4f ? 0.0f : bar->value() + step;
  engine.guarded(*bar, "onValueChanged", [&] { bar->setValue(next); });
}

}  // namespace

Gamepads::~Gamepads() { close(); }

bool Gamepads::open() {
  open_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return open_;  // pads already plugged in arrive as "added" events
}

void Gamepads::close() {
  for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
  pads_.clear();
  if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open_ = false;
}

// Every pad counts: an axis reads the pad pushed furthest, a button is held while any pad holds it.
void Gamepads::readAxes(Input& input) {
  for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) {
    float raw = 0;
    for (SDL_GameController* p : pads_) {
      const float v = static_cast<float>(SDL_GameControllerGetAxis(p, kAxes[a])) / 32767.0f;
      if (std::fabs(v) > std::fabs(raw)) raw = v;
    }
    input.setPadAxis(static_cast<PadAxis>(a), raw);
  }
}

void Gamepads::readButtons(Input& input) {
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    bool held = false;
    for (SDL_GameController* p : pads_) held = held || SDL_GameControllerGetButton(p, kButtons[b]) != 0;
    input.setPadButton(static_cast<PadButton>(b), held);
  }
}

bool Gamepads::handle(const SDL_Event& ev, Engine& engine) {
  Input& input = engine.input();
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // SDL may announce a pad twice (at start-up and when it is first opened): open each one once.
      const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(ev.cdevice.which);
      const bool known = std::any_of(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id;
      });
      if (known) return true;
      if (SDL_GameController* p = SDL_GameControllerOpen(ev.cdevice.which)) {
        pads_.push_back(p);
        const char* name = SDL_GameControllerName(p);
        engine.log().write(std::string("gamepad connected: ") + (name ? name : "unnamed"));
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto gone = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == ev.cdevice.which;
      });
      if (gone != pads_.end()) {
        SDL_GameControllerClose(*gone);
        pads_.erase(gone);
        engine.log().write("gamepad disconnected");
      }
      readAxes(input);  // whatever it held is let go
      readButtons(input);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: readAxes(input); return true;
    case SDL_CONTROLLERBUTTONDOWN:
      // The event's own button goes down even when the pad already let it go again (a quick tap).
      for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        if (kButtons[b] == ev.cbutton.button) input.setPadButton(static_cast<PadButton>(b), true);
      if (static const PadButton gear = fixedPadButton("gear lever");
          ev.cbutton.button == kButtons[static_cast<size_t>(gear)])
        nextGear(engine);
      return true;
    case SDL_CONTROLLERBUTTONUP: readButtons(input); return true;
    default: return false;
  }
}

}  // namespace wh::frontend
