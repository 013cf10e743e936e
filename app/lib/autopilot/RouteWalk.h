#pragma once
// A walk along a route's way points and into its goal, turning and walking with the animal's own buttons.
#include <cstddef>
#include <string>

#include "app/lib/autopilot/AnimalPad.h"
#include "engine/Handle.h"

namespace wh {
class Object;
class AnimalRoute;
}  // namespace wh

namespace wh::autopilot {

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

/// The level's route for `purpose` ("load", "pen"), remembered until it goes with its level.
AnimalRoute* findRoute(Engine& e, Ref<AnimalRoute>& cache, const std::string& purpose);

}  // namespace wh::autopilot
