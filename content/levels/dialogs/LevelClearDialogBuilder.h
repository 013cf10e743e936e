#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The level-clear dialog: time, score, double reward, home, restart, next and the rate-us panel.
void buildLevelClearDialog(LevelBuild& b);

}  // namespace wh
