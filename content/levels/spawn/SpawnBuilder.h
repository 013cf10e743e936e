#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The spawn point the controller places the vehicle at, and the main camera that will chase it.
void buildSpawn(LevelBuild& b);

}  // namespace wh
