#pragma once
// Small helpers the model builders share (internal to content/models).
#include <algorithm>

#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/Shapes.h"

namespace wh::models {

/// A box between two corners, optionally bevelled.
inline Mesh slab(Vec3 lo, Vec3 hi, const mesh::Paint& paint, float bevel = 0) {
  const Vec3 a = glm::min(lo, hi), b = glm::max(lo, hi);
  return mesh::transformed(mesh::bevelledBox(b - a, bevel, paint), mesh::placement((a + b) * 0.5f));
}

/// The mesh of `b` moved so that `origin` (in the builder's space) becomes the object's origin.
inline Mesh relativeTo(const mesh::MeshBuilder& b, const Vec3& origin) {
  return mesh::transformed(b.mesh(), mesh::placement(-origin));
}

/// A shared mesh named `name` from `m`.
inline MeshRef share(Mesh m, const std::string& name) {
  m.name = name;
  return std::make_shared<const Mesh>(std::move(m));
}

}  // namespace wh::models
