#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The animal part's hint panel, the animal's on-screen controls (`AnimalController`) and the camera that
/// follows the animal in levels that start with it.
void buildAnimalMode(LevelBuild& b);

}  // namespace wh
