#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The road strips (drawn only; the ground carries the vehicle).
void buildRoads(LevelBuild& b);

}  // namespace wh
