#pragma once
// Triangle meshes of the basic shapes, built on the CPU and uploaded once by the renderer.
#include <cstdint>
#include <vector>

#include "engine/Render.h"

namespace wh::frontend {

/// Interleaved position (x, y, z) and normal (nx, ny, nz) per vertex, and triangle indices.
struct MeshData {
  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  size_t vertexCount() const { return vertices.size() / 6; }
};

/// A shape filling the unit box [-0.5, 0.5]^3 (Plane: the XZ square, facing +Y; Quad: the XY square, facing -Z),
/// to be scaled by the renderer's size. `capsuleAspect` is height over width for a capsule, so its ends stay round
/// after that scaling; values below 1 give a sphere.
MeshData buildShape(Shape shape, float capsuleAspect = 2);

}  // namespace wh::frontend
