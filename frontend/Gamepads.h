#pragma once
// Gamepads through SDL's game-controller API, fed to the game as pad button and axis events; the action map
// decides what they do (by default the D-pad and A/B move and press the focus, the sticks and triggers drive, the
// left shoulder turns the camera and Start pauses or resumes, the right shoulder steps the gear lever). Pads come
// and go at any time; without one nothing changes.
#include <array>
#include <vector>

#include "engine/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace wh {
class Engine;
class InputFeed;
}  // namespace wh

namespace wh::frontend {

/// The connected gamepads and the driving keys they hold.
class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  /// Starts SDL's game-controller part; false (and no pads) when it cannot start.
  bool open();
  /// Takes a pad's event (plugged in, pulled out, a button, an axis) and feeds what changed; false for other
  /// events.
  bool handle(const SDL_Event& ev, Engine& engine, InputFeed& feed);
  /// Closes every pad.
  void close();
  /// Pads connected now.
  size_t count() const { return pads_.size(); }

 private:
  void readAxes(InputFeed& feed);
  void readButtons(const Input& input, InputFeed& feed);
  std::vector<_SDL_GameController*> pads_;
  std::array<float, static_cast<size_t>(PadAxis::Count)> axes_{};  // as last fed
  bool open_ = false;
};

}  // namespace wh::frontend
