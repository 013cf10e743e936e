#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The animal part's hint panel, its (empty) control set and its camera.
void buildAnimalMode(LevelBuild& b);

}  // namespace wh
