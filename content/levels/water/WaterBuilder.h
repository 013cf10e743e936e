#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The water volumes: each ends the level when the player's vehicle drives in; drawn as a surface at their top.
void buildWater(LevelBuild& b);

}  // namespace wh
