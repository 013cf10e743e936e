/*
 * Eases its object toward one way point at a time, facing the goal.
 */
#include "game/vehicle/CrowFlyingPatterns.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh {

void CrowFlyingPatterns::Update() {
  Transform& t = transform();
  const Vec3 goal = TravelLocations.at(static_cast<size_t>(current_loc))->transform().position();
  const Vec3 offset = goal - t.position();
  t.setPosition(t.position() + offset * static_cast<float>(engine().time().deltaTime) * speed);
  t.lookAt(goal);
  // Each step covers a share of the gap, 0.2 of 10 units at speed 1 and 0.02 s, so reachDist
  // decides arrival.
  if (glm::length(offset) <= reachDist) current_loc += 1;
  if (current_loc >= static_cast<int32_t>(TravelLocations.size())) current_loc = 0;
}

}  // namespace wh
