/*
 * Makes each listed box an object of its own, numbered from 1, whose collider takes the same size
 * as the drawn box, then passes it to dressAsFence and tags it "obs".
 */
#include "content/levels/obstacles/ObstaclesBuilder.h"

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/props/PenLooks.h"
#include "engine/physics/Collider.h"

namespace wh {

void buildObstacles(LevelBuild& b) {
  for (size_t i = 0; i < b.level.obstacles.size(); ++i) {
    const BoxSpec& s = b.level.obstacles[i];
    Object& o = levelBox(b.e, nullptr, "Obstacle " + std::to_string(i + 1), s.position, s.size, s.yaw,
                         material("barrier", {0.8f, 0.2f, 0.2f, 1}));
    o.addComponent<BoxCollider>(s.size);
    dressAsFence(o, s.size);
    o.setTag("obs");
  }
}

}  // namespace wh
