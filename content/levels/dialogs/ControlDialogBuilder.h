#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The control-selection dialog: buttons, tilt or steering wheel, or keep the current choice.
void buildControlDialog(LevelBuild& b);

}  // namespace wh
