#pragma once
// The meshes on the GPU: the basic shapes, and each model uploaded once and kept while the game holds it.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Mesh.h"
#include "engine/Render.h"
#include "frontend/render/Gl.h"

namespace wh::frontend {

/// One uploaded mesh: opaque triangles first, then see-through ones (a vertex with alpha below 1).
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  uint32_t opaqueCount = 0;      ///< indices of opaque triangles, from index 0
  uint32_t seeThroughCount = 0;  ///< indices of see-through triangles, right after the opaque ones
  bool tinted = false;           ///< some vertex takes the material's colour
  Vec3 centre{0, 0, 0};          ///< bounding box centre and sphere radius in the mesh's own space
  float radius = 0;
  Vec3 halfExtent{0, 0, 0};  ///< half the bounding box's size
};

/// Splits a model's triangles into opaque then see-through ones and drops triangles with an index past the
/// vertex list. Returns the opaque index count; `indices` is rewritten in that order.
uint32_t orderTriangles(const Mesh& mesh, std::vector<uint32_t>& indices);

/// Owns the vertex arrays. Needs the GL context current for every call.
class MeshCache {
 public:
  MeshCache() = default;
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  /// A basic shape in the unit box; capsules by rounded aspect so their ends stay round.
  const GpuMesh& shape(Shape shape, float capsuleAspect);
  /// The model on the GPU, uploaded on first use (cached by the mesh's address while it lives).
  const GpuMesh& model(const MeshRef& mesh);
  /// Frees the models nobody holds any more.
  void collect();
  /// Frees everything.
  void clear();
  /// Models on the GPU now.
  size_t modelCount() const { return models_.size(); }
  /// Points the per-instance attributes of `mesh` at `offset` bytes into the bound instance buffer.
  static void pointInstances(const GpuMesh& mesh, size_t offset);

 private:
  struct Model {
    std::weak_ptr<const Mesh> source;
    GpuMesh gpu;
  };
  GpuMesh upload(const std::vector<MeshVertex>& vertices, const Mesh* forOrder, std::vector<uint32_t> indices);
  static void release(GpuMesh& m);

  std::map<int, GpuMesh> shapes_;
  std::unordered_map<const Mesh*, Model> models_;
};

}  // namespace wh::frontend
