/*
 * Edits whole meshes in place, or copies one into another, keeping indices, normals and winding in
 * step with the vertices. The placed append goes through transformed, which copies the part first,
 * so the caller's part stays as it was.
 */
#include "engine/mesh/MeshOps.h"

#include <algorithm>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Math.h"

namespace wh::mesh {

glm::mat4 placement(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
  glm::mat4 m = glm::translate(glm::mat4(1), position);
  // Each factor is multiplied on the right, so a point is scaled first, then rotated, then moved:
  // with scale 2 and position x = 5, a point at x = 1 lands at 7.
  m *= glm::mat4_cast(eulerToQuat(eulerDegrees));
  return glm::scale(m, scale);
}

// `xf` must not flatten an axis to zero, because its linear part is inverted for the normals.
void transform(Mesh& m, const glm::mat4& xf) {
  const glm::mat3 linear(xf);
  // The inverse transpose keeps normals perpendicular under uneven scales.
  const glm::mat3 normals = glm::transpose(glm::inverse(linear));
  for (MeshVertex& v : m.vertices) {
    v.position = Vec3(xf * glm::vec4(v.position, 1));
    const Vec3 n = normals * v.normal;
    const float len = glm::length(n);
    v.normal = len > 1e-12f ? n / len : Vec3(0, 1, 0);
  }
  if (glm::determinant(linear) < 0)
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) std::swap(m.indices[i + 1], m.indices[i + 2]);
}

Mesh transformed(Mesh m, const glm::mat4& xf) {
  transform(m, xf);
  return m;
}

void append(Mesh& into, const Mesh& part) {
  // Taken before the insert: with 24 vertices already there, the part's index 3 becomes 27. `part`
  // must not be `into` itself.
  const auto base = static_cast<uint32_t>(into.vertices.size());
  into.vertices.insert(into.vertices.end(), part.vertices.begin(), part.vertices.end());
  into.indices.reserve(into.indices.size() + part.indices.size());
  for (uint32_t i : part.indices) into.indices.push_back(base + i);
}

void append(Mesh& into, const Mesh& part, const glm::mat4& xf) { append(into, transformed(part, xf)); }

void repaint(Mesh& m, const Paint& paint) {
  for (MeshVertex& v : m.vertices) {
    v.color = paint.color;
    v.tint = paint.tint;
    v.emissive = paint.emissive;
  }
}

void facet(Mesh& m) {
  std::vector<MeshVertex> out;
  out.reserve(m.indices.size());
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    MeshVertex a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]], c = m.vertices[m.indices[i + 2]];
    const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    const float len = glm::length(n);
    // A triangle without area has no direction of its own and takes its first corner's normal.
    const Vec3 face = len > 1e-12f ? n / len : a.normal;
    a.normal = b.normal = c.normal = face;
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
  }
  m.vertices = std::move(out);
  // The vertices now stand in triangle order, so the indices simply count up; vertices that no
  // triangle used are gone.
  m.indices.resize(m.vertices.size());
  for (size_t i = 0; i < m.indices.size(); ++i) m.indices[i] = static_cast<uint32_t>(i);
}

std::pair<Vec3, Vec3> bounds(const Mesh& m) {
  if (m.vertices.empty()) return {Vec3(0), Vec3(0)};
  // The box starts inside out, so the first vertex sets both corners.
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const MeshVertex& v : m.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  return {lo, hi};
}

}  // namespace wh::mesh
