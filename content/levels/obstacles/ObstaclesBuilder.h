#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The solid boxes tagged "obs".
void buildObstacles(LevelBuild& b);

}  // namespace wh
