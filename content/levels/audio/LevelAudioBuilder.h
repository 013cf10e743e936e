#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The level's music, its spoken instructions and the winning jingle.
void buildLevelAudio(LevelBuild& b);

}  // namespace wh
