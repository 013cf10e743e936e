#include "frontend/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Tap.h"

namespace wh::frontend {

namespace {

constexpr int kStickDeadZone = 12000;   // of 32767: a resting stick never steers
constexpr int kTriggerDeadZone = 6000;  // of 32767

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
  held_.fill(false);
  if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open_ = false;
}

void Gamepads::readAxes() {
  held_.fill(false);
  auto hold = [&](Key k) { held_[static_cast<size_t>(k)] = true; };
  for (SDL_GameController* p : pads_) {
    const int x = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTY);
    if (x < -kStickDeadZone) hold(Key::Left);
    if (x > kStickDeadZone) hold(Key::Right);
    if (y < -kStickDeadZone || SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerDeadZone)
      hold(Key::Up);
    if (y > kStickDeadZone || SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerDeadZone)
      hold(Key::Down);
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
      readAxes();  // whatever it held is let go
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: readAxes(); return true;
    case SDL_CONTROLLERBUTTONDOWN:
      switch (ev.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: input.pressKey(Key::Up); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: input.pressKey(Key::Down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: input.pressKey(Key::Left); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: input.pressKey(Key::Right); break;
        case SDL_CONTROLLER_BUTTON_A: input.pressKey(Key::Return); break;
        case SDL_CONTROLLER_BUTTON_B: input.pressKey(Key::Escape); break;  // the device's back key
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: tapButton(engine, "CameraButton"); break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: nextGear(engine); break;
        case SDL_CONTROLLER_BUTTON_START:
          if (!tapButton(engine, "PauseButton").tapped) tapButton(engine, "PauseResume");
          break;
        default: break;
      }
      return true;
    case SDL_CONTROLLERBUTTONUP: return true;
    default: return false;
  }
}

}  // namespace wh::frontend
