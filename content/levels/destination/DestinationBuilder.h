#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The destination bay: the zone volume, five counter volumes, the sign, the markers and the parking bar on the
/// HUD. Sets `b.destination`; needs the HUD.
void buildDestination(LevelBuild& b);

}  // namespace wh
