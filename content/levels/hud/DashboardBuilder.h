#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The dashboard's camera button and gear lever, the minimap camera over the player and the vehicle's footprints on the
/// map. Needs the HUD.
void buildDashboard(LevelBuild& b);

}  // namespace wh
