#pragma once
// Walking the animal as a player does: a finger on each of the animal's on-screen controls that the walk needs
// (forward, a turn, run), each pressed and let go through the hit test.
#include <array>
#include <cstddef>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Pointer.h"

namespace wh {
class Engine;
namespace animal {
class AnimalInputControl;
}
}  // namespace wh

namespace wh::autopilot {

/// The fingers on the animal's controls.
class AnimalPad {
 public:
  /// Holds exactly these controls this frame; a control that is not shown is not pressed.
  void hold(Engine& e, bool forward, bool left, bool right, bool run);
  /// Lifts every finger.
  void letGo(Engine& e) { hold(e, false, false, false, false); }

 private:
  struct Finger {
    Pointer pointer;
    bool down = false;
  };
  std::array<Finger, 4> fingers_;                            // forward, left, right, run
  std::array<Ref<animal::AnimalInputControl>, 4> controls_;  // looked up once per level
};

}  // namespace wh::autopilot
