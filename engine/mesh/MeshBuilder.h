#pragma once
// Collects the parts of one model into one mesh (one draw for the whole object).
#include <string>

#include "engine/Mesh.h"
#include "engine/mesh/MeshOps.h"

namespace wh::mesh {

/// Appends parts, each placed by a matrix, and hands out the finished shared mesh.
class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name) { mesh_.name = std::move(name); }
  /// Adds `part` as it is.
  MeshBuilder& add(const Mesh& part) {
    append(mesh_, part);
    return *this;
  }
  /// Adds `part` placed by `xf`.
  MeshBuilder& add(const Mesh& part, const glm::mat4& xf) {
    append(mesh_, part, xf);
    return *this;
  }
  /// Adds `part` moved to `at`.
  MeshBuilder& add(const Mesh& part, const Vec3& at) { return add(part, placement(at)); }
  /// Adds `part` and its mirror image across x = 0 (left and right pairs: mirrors, lamps, wheels).
  MeshBuilder& addMirrored(const Mesh& part, const glm::mat4& xf) {
    add(part, xf);
    return add(part, glm::scale(glm::mat4(1), Vec3(-1, 1, 1)) * xf);
  }
  /// The mesh so far.
  const Mesh& mesh() const { return mesh_; }
  /// The finished mesh, shared; the builder is left empty.
  MeshRef build() { return std::make_shared<const Mesh>(std::move(mesh_)); }

 private:
  Mesh mesh_;
};

}  // namespace wh::mesh
