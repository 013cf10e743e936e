#pragma once
// Builds a level scene from its level file: the level controller with its screens and dialogs, the checkpoint
// chain, the destination bay, roads and obstacles.
#include <vector>

#include "content/levels/LevelData.h"
#include "engine/Engine.h"

namespace wh {

/// Builds the objects of a level into the engine; `vehicles` are the showroom's templates in showroom order.
void buildLevelScene(Engine& e, const LevelData& level, const std::vector<Template>& vehicles);

/// A plain stand-in for the shared environment scene ("21_EnvironmentLevels"): level ground only, for small test
/// scenes. The game itself builds the whole world (content/environment/EnvironmentScene.h).
void buildEnvironmentScene(Engine& e);

}  // namespace wh
