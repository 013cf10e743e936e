#pragma once
#include "engine/Engine.h"

namespace wh {

/// The shared environment scene ("21_EnvironmentLevels"): the ground every level is driven on.
void buildEnvironment(Engine& e);

}  // namespace wh
