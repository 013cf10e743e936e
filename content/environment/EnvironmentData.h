#pragma once
// The shared world every level is driven in ("21_EnvironmentLevels"): terrain, sun, scenery and the birds,
// read from assets/world/environment.json. The levels' roads and flat places are cut into the terrain, so the
// same ground serves every level.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "packages/terrain/TerrainPlan.h"

namespace wh {

/// A stand of trees: a rectangle filled at a density, kept clear of roads and flats.
struct ForestSpec {
  Vec2 min{0, 0}, max{0, 0};
  int count = 40;
  /// Tagged "ExtraTrees": the trees the level controller hides in some levels.
  bool extra = false;
};

/// Everything the environment file says, plus the cuts collected from the level files.
struct EnvironmentData {
  std::string file;
  terrain::TerrainSpec terrain;
  float snowLine = 45;
  bool instantGenerate = true;
  float sunPitch = 50, sunYaw = 30;
  uint64_t scenerySeed = 1;
  float treeClearance = 9;  ///< metres kept free beside roads and flats
  std::vector<ForestSpec> forests;
  std::vector<std::vector<Vec3>> crows;  ///< way points of each bird
};

/// Reads and checks the environment file; throws LevelFileError on the first problem.
EnvironmentData loadEnvironmentFile(const std::filesystem::path& file);
/// Same, from text.
EnvironmentData parseEnvironment(const std::string& text, const std::string& fileName);
/// assets/world/environment.json.
std::filesystem::path environmentFilePath();

}  // namespace wh
