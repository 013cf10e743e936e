/*
 * Draws each road as a thin box centred between its two ends.
 */
#include "content/levels/roads/RoadsBuilder.h"

#include <cmath>

#include "content/Materials.h"
#include "content/levels/LevelParts.h"

namespace wh {

void buildRoads(LevelBuild& b) {
  for (const RoadSpec& rd : b.level.roads) {
    const Vec2 d = rd.to - rd.from;
    const float len = glm::length(d);
    const Vec2 mid = (rd.from + rd.to) * 0.5f;
    // Yaw is measured from +Z: a direction of (0, 10) gives 0 degrees, (10, 0) gives 90.
    levelBox(b.e, nullptr, "Road", {mid.x, 0.01f, mid.y}, {rd.width, 0.02f, len}, glm::degrees(std::atan2(d.x, d.y)),
             material("asphalt", {0.22f, 0.22f, 0.24f, 1}));
  }
}

}  // namespace wh
