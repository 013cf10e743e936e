/*
 * Measures a mesh by walking its vertices once and its triangles once, and judges the edges only
 * when every triangle has added its own. A triangle with an index out of range is left out of the
 * later counts, so its neighbours' edges can show up as open.
 */
#include "engine/mesh/MeshCheck.h"

#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

namespace wh::mesh {

namespace {

// Positions welded to a 0.1 mm grid, so the separate vertices of hard edges count as one corner.
using Key = std::tuple<long, long, long>;
// An x of 1.00002 and one of 1.00004 both give 10000, but 1.00006 gives 10001.
Key key(const Vec3& p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

}  // namespace

std::string MeshReport::describe() const {
  std::ostringstream s;
  s << "bad indices " << badIndices << ", degenerate " << degenerate << ", bad normals " << badNormals
    << ", open edges " << openEdges << ", non-finite " << nonFinite << ", volume " << volume;
  return s.str();
}

MeshReport check(const Mesh& m, float minArea) {
  MeshReport r;
  for (const MeshVertex& v : m.vertices)
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) || !std::isfinite(v.position.z)) ++r.nonFinite;
  if (m.indices.size() % 3 != 0) ++r.badIndices;
  std::map<std::pair<Key, Key>, int> edges;  // directed edge -> count
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const uint32_t ia = m.indices[i], ib = m.indices[i + 1], ic = m.indices[i + 2];
    if (ia >= m.vertices.size() || ib >= m.vertices.size() || ic >= m.vertices.size()) {
      ++r.badIndices;
      continue;
    }
    const MeshVertex &a = m.vertices[ia], &b = m.vertices[ib], &c = m.vertices[ic];
    const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
    const float area = glm::length(cross) * 0.5f;
    // Written as a negated comparison so that a NaN area also counts as degenerate.
    if (!(area >= minArea)) ++r.degenerate;
    // Counted per triangle corner: a normal of wrong length on a vertex shared by five triangles
    // adds five.
    for (const MeshVertex* v : {&a, &b, &c}) {
      const float len = glm::length(v->normal);
      // Smooth normals may lean from the face, but never past a right angle from it.
      if (std::fabs(len - 1) > 1e-3f || (area >= minArea && glm::dot(v->normal, cross) <= 0)) ++r.badNormals;
    }
    // Signed volume of the tetrahedron from the origin to this triangle; over a closed mesh the
    // parts outside it cancel.
    r.volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6.0;
    const Key ka = key(a.position), kb = key(b.position), kc = key(c.position);
    ++edges[{ka, kb}];
    ++edges[{kb, kc}];
    ++edges[{kc, ka}];
  }
  // Each direction is judged by itself, so a border edge adds one, and an edge used twice one way
  // and once back adds two.
  for (const auto& [e, n] : edges) {
    if (e.first == e.second) continue;
    auto back = edges.find({e.second, e.first});
    if (n != 1 || back == edges.end() || back->second != 1) ++r.openEdges;
  }
  return r;
}

}  // namespace wh::mesh
