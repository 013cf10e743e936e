#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The animal part of a level: the trailer side of the hand-over, the walking animal, its release, loading
/// volume, pen, zoo gates, scenery volumes and routes. Runs after the checkpoint chain, which it may lead to the
/// release point instead of the bay.
void buildAnimals(LevelBuild& b);

}  // namespace wh
