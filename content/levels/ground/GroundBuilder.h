#pragma once
#include "engine/Engine.h"

namespace wh {

/// The shared environment scene ("21_EnvironmentLevels"): the ground every level is driven on.
void buildGround(Engine& e);

}  // namespace wh
