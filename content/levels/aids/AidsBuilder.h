#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The player's driving aids, following the level's roads and acting on the vehicle the controller places.
void buildDrivingAids(LevelBuild& b);

}  // namespace wh
