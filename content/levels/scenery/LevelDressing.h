#pragma once
// Dresses a level from its file: the roads' surfaces, kerbs and markings, a varied ground, and scenery (trees,
// rocks, fences, farm buildings, hills at the edge) generated from the level's seed, the same on every run.
#include <vector>

#include "content/levels/LevelData.h"
#include "engine/Engine.h"

namespace wh::scenery {

/// One piece of scenery as placed: what it is and where (for tests and the minimap's future use).
struct Placement {
  enum class Kind { Tree, Rock, Building, Fence } kind;
  Vec3 position{0, 0, 0};
  float yaw = 0;
  float size = 1;  ///< tree height, rock width, building width
  bool solid = false;
};

/// Where the level's scenery goes: away from roads, gates, the bay, the spawn and the obstacles.
std::vector<Placement> planScenery(const LevelData& L);
/// Builds the dressing under a root object "Dressing": road meshes, ground cover, hills and the planned
/// scenery; the level's flat "Road" strips are hidden under the new surfaces. Returns the root.
Object& dressLevel(Engine& e, const LevelData& L);

}  // namespace wh::scenery

namespace wh {
struct LevelBuild;
/// The level builders' step: dresses the level after its roads and obstacles.
void buildScenery(LevelBuild& b);
}  // namespace wh
