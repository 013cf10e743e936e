#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The per-control-mode tutorial panels the first drive with each control shows.
void buildTutorialPanels(LevelBuild& b);

}  // namespace wh
