#pragma once
// Gamepads through SDL's game-controller API, turned into the same input the keyboard gives: the D-pad and A/B
// move and press the focus like the arrows, Return and Escape; the sticks and triggers hold the driving keys;
// the shoulder buttons tap the camera and gear controls and Start pauses or resumes. Pads come and go at any
// time; without one nothing changes.
#include <array>
#include <vector>

#include "engine/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace wh {
class Engine;
}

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
  /// Takes a pad's event (plugged in, pulled out, a button); false for other events.
  bool handle(const SDL_Event& ev, Engine& engine);
  /// True while some pad holds the key (a stick, a trigger).
  bool holds(Key k) const { return held_[static_cast<size_t>(k)]; }
  /// Closes every pad.
  void close();
  /// Pads connected now.
  size_t count() const { return pads_.size(); }

 private:
  void readAxes();
  std::vector<_SDL_GameController*> pads_;
  std::array<bool, static_cast<size_t>(Key::Count)> held_{};
  bool open_ = false;
};

}  // namespace wh::frontend
