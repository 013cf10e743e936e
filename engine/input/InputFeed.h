#pragma once
// The one place input reaches the game: keys through the input layer and its key map, pointer presses, moves,
// releases, taps, clicks and wheel turns through the one hit test, pad buttons and axes through the action map.
// The window, scripts, the built-in driver and replays all feed here; a recording listens here.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Pad.h"
#include "engine/ui/Pointer.h"

namespace wh {

class Engine;

/// Applies input events to one engine.
class InputFeed {
 public:
  explicit InputFeed(Engine& engine) : engine_(engine) {}
  InputFeed(const InputFeed&) = delete;
  InputFeed& operator=(const InputFeed&) = delete;

  /// Applies `e`. Returns why it could not be applied ("click X: covered by Y"), or an empty string; only an
  /// applied event reaches the listener.
  std::string feed(const InputEvent& e);

  /// Called with every event applied, in order (a recording notes them with their frame).
  void setListener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }
  /// What applies a kind the engine does not know how to (the built-in driver, ads, the run's frame time).
  void setHandler(InputEvent::Kind kind, std::function<void(const InputEvent&)> handler);
  /// Also called when the pad button is pressed, after the action map has it (a button that steps a control).
  void onPadPress(PadButton b, std::function<void()> then);

  /// The pointer's gesture (the window draws the button under it pressed).
  const Pointer& pointer() const { return pointer_; }

 private:
  Engine& engine_;
  Pointer pointer_;
  struct Finger {
    Pointer pointer;
    Vec2 at{0, 0};
  };
  std::map<std::string, Finger> fingers_;  // one per held control, so the gas and the steering are held together
  std::function<void(const InputEvent&)> listener_;
  std::map<InputEvent::Kind, std::function<void(const InputEvent&)>> handlers_;
  std::array<std::vector<std::function<void()>>, static_cast<size_t>(PadButton::Count)> padPress_;
};

}  // namespace wh
