/*
 * Turns the live renderers into draw items with world bounds, then plans for each view what is
 * drawn and in which order. `gather` rebuilds the items; `planView` and `planShadow` read them and
 * append to one shared instance list, which their batches address by position. The caller
 * therefore clears that list before the first plan of a frame, not between passes, and a pass is
 * valid only until the list is cleared. Pointers to items are held only within a plan call,
 * because adding items may move them.
 */
#include "frontend/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "frontend/render/SurfaceTextures.h"

namespace wh::frontend {

namespace {

const Color kDefaultColor{0.8f, 0.8f, 0.8f, 1};
constexpr float kShadowMinHeight = 0.15f;  // metres; thinner things (road strips, bay paint) cast nothing
constexpr const char* kWaterSurface = "water";

// The six planes of a view's frustum (Gribb and Hartmann), normals pointing inward.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
  // glm stores columns, so transposing makes t[i] the matrix's row i, from which the planes are
  // summed.
  const glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> p{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // With unit normals the plane equation gives a true distance, which `inside` compares with a
  // radius.
  for (glm::vec4& q : p) q /= glm::length(glm::vec3(q));
  return p;
}

// Rejects a sphere only when it lies wholly behind one plane: with radius 2, a centre 1.5 behind
// is kept and one 2.5 behind is dropped. Near the frustum's corners it may keep a sphere that is
// out of view.
bool inside(const std::array<glm::vec4, 6>& planes, const Vec3& c, float r) {
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  return true;
}

}  // namespace

float srgbToLinear(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Resolves parents first and remembers each result, so siblings share the work. The returned
// reference survives later insertions, since an unordered_map does not move its elements, but not
// the next `gather`.
const DrawList::World& DrawList::world(const Transform& t) {
  if (auto it = worlds_.find(&t); it != worlds_.end()) return it->second;
  World w{t.localPosition(), t.localRotation(), t.localScale()};
  if (const Transform* p = t.parent()) {
    const World& pw = world(*p);
    // Scale, then turn, then shift: under a parent at (10,0,0), scaled by 2 and turned 90 degrees
    // about Y, a child at (0,0,1) lands at (12,0,0).
    w.position = pw.position + pw.rotation * (pw.scale * w.position);
    w.rotation = glm::normalize(pw.rotation * w.rotation);
    w.scale = pw.scale * w.scale;
  }
  return worlds_.emplace(&t, w).first->second;
}

void DrawList::gather(const Engine& engine, const MeshFor& meshFor) {
  items_.clear();
  // Keyed by address and filled with last frame's poses, so it must be emptied before any lookup.
  worlds_.clear();
  for (Object* o : engine.liveObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (Renderer* r : o->getComponents<Renderer>()) {
      if (!r->enabled() || !r->visible) continue;
      const World& w = world(o->transform());
      const Vec3 scale = r->mesh ? w.scale : w.scale * r->size;
      const GpuMesh* mesh = meshFor(*r, scale);
      if (!mesh) continue;
      DrawItem item;
      item.mesh = mesh;
      item.instance.model =
          glm::translate(glm::mat4(1), w.position) * glm::mat4_cast(w.rotation) * glm::scale(glm::mat4(1), scale);
      // May be null when the renderer has no material at all, so each use below tests it.
      const MaterialRef& mat = r->material ? r->material : (r->materials.empty() ? nullptr : r->materials.front());
      const Color c = mat ? mat->color : kDefaultColor;
      item.instance.color = {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b), std::clamp(c.a, 0.0f, 1.0f)};
      item.instance.params.x = mat && mat->emission ? 1.0f : 0.0f;
      item.instance.params.y = mat ? static_cast<float>(surfaceLayer(mat->texture)) : 0.0f;
      // Mirrored scales are negative; bounds need their size only. The largest axis then gives a
      // sphere that still holds the stretched mesh.
      const Vec3 a = glm::abs(scale);
      item.centre = Vec3(item.instance.model * glm::vec4(mesh->centre, 1));
      item.radius = mesh->radius * std::max({a.x, a.y, a.z});
      const float opacity = mat ? std::clamp(mat->opacity, 0.0f, 1.0f) : 1.0f;
      item.instance.params.z = 1 - opacity;  // the shader fades every vertex by this
      item.allSeeThrough = (mesh->tinted && c.a < 0.999f) || opacity < 0.999f;
      // The height of the bounds after rotation, roughly: the local extents turned into world axes.
      const glm::mat3 turn = glm::mat3_cast(w.rotation);
      // A slab with half extents (2, 0.05, 1) lying flat is 0.1 high and casts no shadow; stood on
      // end it is 4 high and does.
      const Vec3 e = mesh->halfExtent * a;
      const float height = 2 * (std::fabs(turn[0].y) * e.x + std::fabs(turn[1].y) * e.y + std::fabs(turn[2].y) * e.z);
      item.water = mat && mat->texture == kWaterSurface;
      item.castsShadow = height > kShadowMinHeight && !item.allSeeThrough && !item.water;
      items_.push_back(item);
    }
  }
}

void DrawList::batchOpaque(std::vector<std::pair<float, const DrawItem*>>& picked, Pass& out) {
  // Nearest first overall; then each mesh's batch starts where its nearest instance would have been drawn.
  std::sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) {
    // Equal distances fall back to the item's address, which is gathering order and keeps the
    // result steady between runs of the sort.
    return a.first < b.first || (a.first == b.first && a.second < b.second);
  });
  // The map has no useful order, so this remembers when each mesh first appeared: A at 3 m, B at 5
  // m and A at 9 m give a batch of both A, then B.
  std::vector<const GpuMesh*> order;
  std::unordered_map<const GpuMesh*, std::vector<const DrawItem*>> byMesh;
  for (const auto& [d, item] : picked) {
    auto& list = byMesh[item->mesh];
    if (list.empty()) order.push_back(item->mesh);
    list.push_back(item);
  }
  for (const GpuMesh* mesh : order) {
    const auto& list = byMesh[mesh];
    // The start is taken before the instances are appended, so the batch covers one unbroken run.
    Batch b{mesh, instances_.size(), static_cast<int>(list.size()), 0, mesh->opaqueCount};
    for (const DrawItem* item : list) instances_.push_back(item->instance);
    out.opaque.push_back(b);
  }
}

void DrawList::planView(const glm::mat4& viewProjection, const Vec3& eye, float drawDistance, Pass& out) {
  out.clear();
  const auto planes = frustumPlanes(viewProjection);
  scratch_.clear();
  std::vector<std::pair<float, const DrawItem*>> clear;
  for (const DrawItem& item : items_) {
    const float d = glm::length(item.centre - eye);
    // Measured to the near side of the bounds, so a large item is kept while any part of its
    // sphere is within reach.
    if (d - item.radius > drawDistance || !inside(planes, item.centre, item.radius)) continue;
    if (item.water) {
      out.water.push_back({item.mesh, instances_.size(), 1, 0, item.mesh->opaqueCount + item.mesh->seeThroughCount});
      instances_.push_back(item.instance);
      continue;
    }
    // A mesh with both kinds of triangles enters both lists, and its instance is then stored
    // twice, once for each pass.
    if (!item.allSeeThrough && item.mesh->opaqueCount > 0) scratch_.emplace_back(d, &item);
    if (item.allSeeThrough || item.mesh->seeThroughCount > 0) clear.emplace_back(d, &item);
  }
  batchOpaque(scratch_, out);
  // Blending depends on order, so these are not grouped by mesh; the stable sort keeps ties in
  // gathering order.
  std::stable_sort(clear.begin(), clear.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [d, item] : clear) {
    const GpuMesh& m = *item->mesh;
    // With 300 opaque and 60 see-through indices, a wholly see-through item draws 0 to 360, any
    // other just 300 to 360.
    const uint32_t first = item->allSeeThrough ? 0 : m.opaqueCount;
    const uint32_t count = item->allSeeThrough ? m.opaqueCount + m.seeThroughCount : m.seeThroughCount;
    out.seeThrough.push_back({&m, instances_.size(), 1, first, count});
    instances_.push_back(item->instance);
  }
}

// Every caster gets distance 0, so `batchOpaque` orders them as gathered. For a radius of 50,
// items with bounds of 100 or more are left out.
void DrawList::planShadow(const Vec3& centre, float radius, Pass& out) {
  out.clear();
  scratch_.clear();
  // The ground itself, far wider than the map, would fill it with its own gentle slopes at the cost of every one
  // of its triangles; the lit pass already shades slopes turned from the sun.
  for (const DrawItem& item : items_)
    if (item.castsShadow && item.mesh->opaqueCount > 0 && item.radius < 2 * radius &&
        glm::length(item.centre - centre) < radius + item.radius)
      scratch_.emplace_back(0.0f, &item);
  batchOpaque(scratch_, out);
}

}  // namespace wh::frontend
