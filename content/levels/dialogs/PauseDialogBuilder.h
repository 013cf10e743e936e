#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The pause dialog, and its twin for the animal part of a level.
void buildPauseDialogs(LevelBuild& b);

}  // namespace wh
