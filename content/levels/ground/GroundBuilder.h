#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The rim of the level's ground: four solid walls along the edge of the ground square, so no vehicle drives
/// off the world.
void buildGround(LevelBuild& b);

}  // namespace wh
