#pragma once
// Checks of a built mesh, for tests and for logging a model that came out wrong.
#include <cstddef>
#include <string>

#include "engine/Mesh.h"

namespace wh::mesh {

/// What is wrong with a mesh, counted.
struct MeshReport {
  size_t badIndices = 0;  ///< indices past the vertex list (or a list not a multiple of three)
  size_t degenerate = 0;  ///< triangles of (nearly) no area
  size_t badNormals = 0;  ///< normals not of unit length, or facing away from their triangle's winding
  size_t openEdges = 0;   ///< edges (by position) not matched by exactly one reversed edge
  size_t nonFinite = 0;   ///< vertices with a NaN or infinite coordinate
  double volume = 0;      ///< signed volume (positive: a closed mesh wound with its faces outward)
  bool clean() const { return badIndices == 0 && degenerate == 0 && badNormals == 0 && nonFinite == 0; }
  bool closed() const { return openEdges == 0; }
  std::string describe() const;  ///< one line for a test failure or a log
};

/// Checks `m`; `minArea` is the smallest triangle area (m²) that counts as a real triangle.
MeshReport check(const Mesh& m, float minArea = 1e-8f);

}  // namespace wh::mesh
