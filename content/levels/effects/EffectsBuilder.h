#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The level's environment effects: blinking lamps, birds, glow, orbiting boards, the sun's tilt, shine.
void buildEffects(LevelBuild& b);

}  // namespace wh
