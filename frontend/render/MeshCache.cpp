/*
 * Uploads meshes to the GPU on first use and returns the cached copy afterwards. shape() and
 * model() look up their own maps and share upload(), which measures bounds, orders triangles and
 * records the vertex layout. Before drawing, pointInstances() aims a mesh at its instance data.
 * collect() frees models whose source is gone and clear() frees everything; creating, binding and
 * freeing all need a current GL context.
 */
#include "frontend/render/MeshCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "frontend/Meshes.h"
#include "frontend/render/InstanceData.h"
#include "frontend/render/Shaders.h"

namespace wh::frontend {

namespace {

static_assert(sizeof(MeshVertex) == 48, "the vertex layout below reads MeshVertex as uploaded");

bool seeThrough(const MeshVertex& v) { return v.color.a < 0.999f; }

std::vector<MeshVertex> shapeVertices(const MeshData& data) {
  std::vector<MeshVertex> out(data.vertexCount());
  for (size_t i = 0; i < out.size(); ++i) {
    // Each shape vertex is six floats: position, then normal.
    const float* f = &data.vertices[i * 6];
    out[i].position = {f[0], f[1], f[2]};
    out[i].normal = {f[3], f[4], f[5]};
    out[i].tint = 1;  // a shape is all material
  }
  return out;
}

}  // namespace

// Rewrites indices with opaque triangles first and returns how many indices, not triangles, they
// take up. Each group can then be drawn as one continuous range.
uint32_t orderTriangles(const Mesh& mesh, std::vector<uint32_t>& indices) {
  const size_t n = mesh.vertices.size();
  std::vector<uint32_t> opaque, clear;
  // An incomplete last triangle is dropped: eight indices yield two triangles.
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // A triangle naming a missing vertex is left out, which also protects the lookups below.
    if (a >= n || b >= n || c >= n) continue;
    // One see-through corner is enough to blend the whole triangle.
    const bool see = seeThrough(mesh.vertices[a]) || seeThrough(mesh.vertices[b]) || seeThrough(mesh.vertices[c]);
    (see ? clear : opaque).insert((see ? clear : opaque).end(), {a, b, c});
  }
  indices = std::move(opaque);
  const auto count = static_cast<uint32_t>(indices.size());
  indices.insert(indices.end(), clear.begin(), clear.end());
  return count;
}

GpuMesh MeshCache::upload(const std::vector<MeshVertex>& vertices, const Mesh* forOrder,
                          std::vector<uint32_t> indices) {
  GpuMesh m;
  if (forOrder) {
    m.opaqueCount = orderTriangles(*forOrder, indices);
    m.seeThroughCount = static_cast<uint32_t>(indices.size()) - m.opaqueCount;
  } else {
    // Shapes keep their index order and count as fully opaque.
    m.opaqueCount = static_cast<uint32_t>(indices.size());
  }
  if (!vertices.empty()) {
    Vec3 lo = vertices[0].position, hi = lo;
    for (const MeshVertex& v : vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      m.tinted = m.tinted || v.tint > 0;
    }
    m.centre = (lo + hi) * 0.5f;
    m.halfExtent = (hi - lo) * 0.5f;
    // Measuring real vertices from the box centre gives a sphere no larger than one around the
    // box's corners. With no vertices the bounds keep their defaults.
    for (const MeshVertex& v : vertices) m.radius = std::max(m.radius, glm::length(v.position - m.centre));
  }
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ebo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The element buffer binding is stored in the vertex array, so the array must already be bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(shaders::kPosition);
  glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(shaders::kNormal);
  glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(shaders::kColor);
  glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, color)));
  glEnableVertexAttribArray(shaders::kSurface);
  // Reads two floats, tint and the one stored right after it.
  glVertexAttribPointer(shaders::kSurface, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, tint)));
  // Six vec4 slots cover an Instance: four matrix columns, colour and params. Divisor 1 advances
  // them per instance; their pointers are set later by pointInstances().
  for (unsigned i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(shaders::kModel + i);
    glVertexAttribDivisor(shaders::kModel + i, 1);
  }
  glBindVertexArray(0);
  return m;
}

// offset is the byte position of the first instance, which lets a batch start partway into the
// buffer. The caller must have the instance buffer bound to GL_ARRAY_BUFFER, because each pointer
// call captures that binding. The mesh's vertex array stays bound for the draw.
void MeshCache::pointInstances(const GpuMesh& mesh, size_t offset) {
  glBindVertexArray(mesh.vao);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  for (unsigned i = 0; i < 6; ++i)
    glVertexAttribPointer(shaders::kModel + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset + i * sizeof(glm::vec4)));
}

const GpuMesh& MeshCache::shape(Shape shape, float capsuleAspect) {
  int key = static_cast<int>(shape);
  if (shape == Shape::Capsule) {
    // Rounding to eighths lets similar capsules share a mesh: 2.3 becomes 2.25 and key 1018. The
    // clamp bounds the keys to 1008 to 1128, clear of small shape values.
    capsuleAspect = std::isfinite(capsuleAspect) ? std::clamp(std::round(capsuleAspect * 8) / 8, 1.0f, 16.0f) : 1;
    key = 1000 + static_cast<int>(capsuleAspect * 8);
  }
  auto it = shapes_.find(key);
  if (it != shapes_.end()) return it->second;
  const MeshData data = buildShape(shape, capsuleAspect);
  return shapes_.emplace(key, upload(shapeVertices(data), nullptr, data.indices)).first->second;
}

const GpuMesh& MeshCache::model(const MeshRef& mesh) {
  auto it = models_.find(mesh.get());
  if (it != models_.end()) {
    // The same living mesh returns its first upload, so later edits to its vertices do not show.
    if (it->second.source.lock() == mesh) return it->second.gpu;
    release(it->second.gpu);  // a new mesh where a freed one lived
    models_.erase(it);
  }
  Model m{mesh, upload(mesh->vertices, mesh.get(), {})};
  return models_.emplace(mesh.get(), std::move(m)).first->second.gpu;
}

void MeshCache::collect() {
  for (auto it = models_.begin(); it != models_.end();)
    if (it->second.source.expired()) {
      // Release before erasing, as the entry holds the GL names needed to delete the buffers.
      release(it->second.gpu);
      it = models_.erase(it);
    } else {
      ++it;
    }
}

void MeshCache::release(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ebo);
  m = {};
}

// References handed out by shape() and model() must not be used after this.
void MeshCache::clear() {
  for (auto& [key, m] : shapes_) release(m);
  for (auto& [key, m] : models_) release(m.gpu);
  shapes_.clear();
  models_.clear();
}

}  // namespace wh::frontend
