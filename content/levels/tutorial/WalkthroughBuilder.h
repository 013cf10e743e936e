#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The tutorial level's guided walk-through over the driving interface (only when the level file says `tutorial`).
void buildWalkthrough(LevelBuild& b);

}  // namespace wh
