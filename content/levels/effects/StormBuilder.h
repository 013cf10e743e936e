#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The level's storm: flashes and thunder, the bolt coming down round the player, a close strike shaking the
/// view. Runs after the spawn: the shaken view rides on the chase camera.
void buildStorm(LevelBuild& b);

}  // namespace wh
