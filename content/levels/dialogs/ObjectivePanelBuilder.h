#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The panel that states the level's objective at the start.
void buildObjectivePanel(LevelBuild& b);

}  // namespace wh
