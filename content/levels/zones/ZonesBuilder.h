#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The scenario zones: the cube arena, crowds, blinkers, rockslides, bystanders, weather and cutscene volumes,
/// the road animal groups and the zoo approach volumes. Runs after the checkpoints: the arena takes the chain's
/// last step.
void buildZones(LevelBuild& b);

}  // namespace wh
