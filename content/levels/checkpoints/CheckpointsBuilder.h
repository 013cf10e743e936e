#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The checkpoint chain: one trigger gate per checkpoint, each with its minimap icon as first child, the progress
/// and extra-time texts on the HUD and the chime. Needs the HUD and the destination.
void buildCheckpoints(LevelBuild& b);

}  // namespace wh
