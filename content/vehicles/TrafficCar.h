#pragma once
// A traffic car as levels place them: a kinematic body driven by the AI agent on its "AI" child, a look-out as wide
// as the car on the front bumper and four wheels, under the level's traffic parent.
#include "engine/Engine.h"

namespace wh {

class Traffic;

/// Looks of one car.
struct TrafficCarLook {
  Color paint{0.8f, 0.15f, 0.12f, 1};
  float length = 4.2f, width = 1.8f, height = 1.5f;
};

/// Builds a car under `parent`; its agent still needs its road network and place (the traffic builder sets them).
Traffic& buildTrafficCar(Engine& e, Object* parent, const std::string& name, const TrafficCarLook& look);

}  // namespace wh
