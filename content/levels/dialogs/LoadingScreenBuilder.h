#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The opaque loading screen the controller shows while the vehicle is set up.
void buildLoadingScreen(LevelBuild& b);

}  // namespace wh
