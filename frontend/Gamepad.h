#pragma once
// A gamepad in the window, turned into the keys the game already reads: the d-pad or the left stick hold the
// arrow keys (drive, or walk the animal while its controls are shown), A holds Space (handbrake, or run), and
// Start or B presses Escape (pause and resume).
#include <SDL.h>

#include <array>

#include "engine/Input.h"

namespace wh::frontend {

/// Gamepad events into engine keys.
class Gamepad {
 public:
  /// Opens a controller when one is plugged in; closes it when it goes.
  ~Gamepad();
  /// Takes a controller event; false for any other event.
  bool handle(const SDL_Event& ev, Input& input);

 private:
  void hold(Input& input, size_t slot, Key key, bool on);
  SDL_GameController* pad_ = nullptr;
  // What the pad itself holds, per source, so the stick letting go does not release a d-pad press.
  std::array<bool, 8> held_{};
};

}  // namespace wh::frontend
