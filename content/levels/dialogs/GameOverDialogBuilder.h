#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The game-over dialog: time, score, home and restart.
void buildGameOverDialog(LevelBuild& b);

}  // namespace wh
