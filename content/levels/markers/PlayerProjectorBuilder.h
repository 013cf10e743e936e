#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The player's marker: a projector high over whatever the player controls (the vehicle, or the animal after a
/// hand-over), throwing a ring with a pointer toward the heading onto the ground round it.
void buildPlayerProjector(LevelBuild& b);

}  // namespace wh
