#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The pen's goal volume, the zoo gates with their volumes, and the zoo scenery volumes of the animal part.
void buildPen(LevelBuild& b);

}  // namespace wh
