#pragma once
// Triangle meshes as data: models are built on the CPU by the game's mesh builders and drawn by the frontend.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace wh {

/// One vertex of a model, in the owning object's local space (metres).
struct MeshVertex {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 1, 0};
  Color color{1, 1, 1, 1};  ///< linear RGB; alpha below 1 is drawn translucent (windows)
  float tint = 0;           ///< 0: the vertex colour as is; 1: multiplied by the renderer's material colour (paint)
  float emissive = 0;       ///< 0..1: how much the vertex glows on its own, whatever the light
};

/// An indexed triangle list (counter-clockwise front faces). Shared, immutable once built.
struct Mesh {
  std::string name;  ///< for logs and the frontend's cache statistics
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace wh
