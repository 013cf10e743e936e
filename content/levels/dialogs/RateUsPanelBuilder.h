#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The rate-us panel inside the level-clear dialog `clear` (inactive; the controller shows it).
void buildRateUsPanel(LevelBuild& b, Object& clear);

}  // namespace wh
