#pragma once
// What each drawn copy of a mesh passes to the shaders, and the batches a pass draws.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

namespace wh::frontend {

struct GpuMesh;

/// Per-instance attributes, as laid out in the instance buffer.
struct Instance {
  glm::mat4 model{1};
  glm::vec4 color{1};  ///< the material's colour in linear light
  /// x: the material's emission flag, y: its surface layer plus one (0: none), z: fade (1 - its opacity)
  glm::vec4 params{0};
};

/// Instances [firstInstance, +instanceCount) of one mesh, drawing its indices [firstIndex, +indexCount).
struct Batch {
  const GpuMesh* mesh = nullptr;
  size_t firstInstance = 0;
  int instanceCount = 0;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// What one view draws: opaque batches nearest first, then the water, then see-through ones farthest first.
struct Pass {
  std::vector<Batch> opaque;
  std::vector<Batch> seeThrough;
  std::vector<Batch> water;  ///< whole water surfaces, drawn blended by the water's program
  void clear() {
    opaque.clear();
    seeThrough.clear();
    water.clear();
  }
};

}  // namespace wh::frontend
