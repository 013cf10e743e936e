#pragma once
// Operations on whole meshes: appending one to another, moving and recolouring, facet normals.
#include <utility>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Mesh.h"
#include "engine/mesh/Paint.h"

namespace wh::mesh {

/// An affine placement: translation, then Euler rotation in degrees (as Transform), then scale.
glm::mat4 placement(const Vec3& position, const Vec3& eulerDegrees = {0, 0, 0}, const Vec3& scale = {1, 1, 1});

/// Moves `m` by `xf`; normals follow the inverse transpose, and a mirroring transform flips the winding so
/// front faces stay front faces.
void transform(Mesh& m, const glm::mat4& xf);
/// A moved copy of `m`.
Mesh transformed(Mesh m, const glm::mat4& xf);
/// Appends `part` to `into`, offsetting its indices past the vertices already there.
void append(Mesh& into, const Mesh& part);
/// Appends `part` moved by `xf`.
void append(Mesh& into, const Mesh& part, const glm::mat4& xf);
/// Gives every vertex of `m` the colour fields of `paint`.
void repaint(Mesh& m, const Paint& paint);
/// Splits shared vertices so each triangle has its own three with the face's normal: the faceted low-poly look.
void facet(Mesh& m);
/// Smallest box holding every vertex: {min, max}. Both zero for an empty mesh.
std::pair<Vec3, Vec3> bounds(const Mesh& m);

}  // namespace wh::mesh
