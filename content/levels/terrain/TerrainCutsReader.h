#pragma once
// The places a level needs level in the shared terrain: its roads, its water and the yards it names in `flats`.
// The environment scene cuts every level's places into the one terrain.
#include <vector>

#include "content/levels/LevelReader.h"
#include "packages/terrain/TerrainPlan.h"

namespace wh {

struct LevelData;

/// A rectangle (X/Z) kept level at ground height: an arena, a yard.
struct FlatSpec {
  Vec2 min{0, 0}, max{0, 0};
};

/// Reads `flats` (optional).
std::vector<FlatSpec> readFlats(const LevelReader& r, const nlohmann::json& doc);

/// Adds the level's roads, water beds and flats to a terrain desc's cuts.
void addTerrainCuts(const LevelData& level, terrain::TerrainSpec& desc);

}  // namespace wh
