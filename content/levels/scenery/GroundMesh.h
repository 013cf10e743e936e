#pragma once
// The ground's looks: a cover of grass, dry grass, dirt and sand patches over the level's square, and hills
// rising beyond its edge. Both come from the level's seed.
#include <cstdint>

#include "engine/Mesh.h"

namespace wh::scenery {

/// Height of the ground cover above the ground plane.
inline constexpr float kGroundCoverY = 0.012f;

/// A grid over the square `size` metres wide, coloured in patches.
MeshRef groundCoverMesh(float size, uint32_t seed);
/// A ring of hills from the square's edge outward `depth` metres, up to about `height` metres high.
MeshRef hillsMesh(float size, float depth, float height, uint32_t seed);

/// Smooth value noise in 0..1 at `p` (cells 1 wide), the same for the same seed.
float valueNoise(float x, float z, uint32_t seed);

}  // namespace wh::scenery
