#pragma once
// Walking the animal as a player does: a finger on each of the animal's on-screen controls that the walk needs
// (forward, a turn, run), each pressed and let go through the hit test, and a walk along a route's way points.
#include <array>
#include <cstddef>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Pointer.h"

namespace wh {
class Engine;
class Object;
class AnimalRoute;
namespace animal {
class AnimalInputControl;
}
}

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
  std::array<Finger, 4> fingers_;  // forward, left, right, run
  std::array<Ref<animal::AnimalInputControl>, 4> controls_;  // looked up once per level
};

/// The level's route for `purpose` ("load", "pen"), remembered until it goes with its level.
AnimalRoute* findRoute(Engine& e, Ref<AnimalRoute>& cache, const std::string& purpose);

/// Walks an animal along a route: to each way point in turn, then into the route's goal.
class RouteWalk {
 public:
  /// One frame: presses what the walk needs now. Returns the distance left to the next aim, metres.
  float step(Engine& e, AnimalPad& pad, const Object& animal, const AnimalRoute& route);
  /// Back to the route's first way point.
  void reset() { next_ = 0; }

 private:
  size_t next_ = 0;
};

}  // namespace wh::autopilot
