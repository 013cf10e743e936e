#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The luggage: the controller with its spawn points and item templates, and the drop and return volumes.
void buildLuggage(LevelBuild& b);

}  // namespace wh
