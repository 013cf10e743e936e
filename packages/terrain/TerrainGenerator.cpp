/*
 * Builds the terrain of the TerrainArea on its own object and hands the finished grid to the
 * collider and the renderer there. generate() starts a build, dropping one still running; it
 * either completes it within the call or leaves it to Update(), which advances it by some rows a
 * frame. Both end in finish(), which adds a Renderer if the object has none. Without a
 * TerrainArea, generate() does nothing.
 */
#include "packages/terrain/TerrainGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/terrain/TerrainArea.h"
#include "packages/terrain/TerrainCollider.h"
#include "packages/terrain/TerrainLayer.h"

namespace wh::terrain {

namespace {

// A coarser triangle grid of the terrain, coloured by layer.
MeshRef buildMesh(const TerrainData& d, int stride) {
  auto m = std::make_shared<Mesh>();
  m->name = "terrain";
  const int n = d.resolution;
  std::vector<int> idx;
  for (int i = 0; i < n; i += stride) idx.push_back(i);
  // The last sample is added when the stride misses it, so the mesh reaches the edge: 10 samples
  // with stride 4 use 0, 4, 8 and 9.
  if (idx.back() != n - 1) idx.push_back(n - 1);
  const int k = static_cast<int>(idx.size());
  m->vertices.reserve(static_cast<size_t>(k) * k);
  for (int iz : idx)
    for (int ix : idx) {
      MeshVertex v;
      v.position = {d.coord(ix), d.at(ix, iz), d.coord(iz)};
      // Slopes come from neighbours in the full grid, not the stride, so a coarse mesh keeps the
      // shading of the real ground.
      const float dx = d.at(std::min(ix + 1, n - 1), iz) - d.at(std::max(ix - 1, 0), iz);
      const float dz = d.at(ix, std::min(iz + 1, n - 1)) - d.at(ix, std::max(iz - 1, 0));
      v.normal = glm::normalize(Vec3(-dx, 2 * d.cellSize, -dz));
      v.color = layerColor(d.layerAt(ix, iz));
      m->vertices.push_back(v);
    }
  for (int r = 0; r + 1 < k; ++r)
    for (int c = 0; c + 1 < k; ++c) {
      const uint32_t a = static_cast<uint32_t>(r * k + c), b = a + 1, cc = a + static_cast<uint32_t>(k), dd = cc + 1;
      // Counter-clockwise seen from above (+Y).
      m->indices.insert(m->indices.end(), {a, cc, b, b, cc, dd});
    }
  return m;
}

}  // namespace

Color layerColor(Layer l) {
  switch (l) {
    case Layer::Grass: return {0.33f, 0.52f, 0.22f, 1};
    case Layer::Dirt: return {0.45f, 0.36f, 0.24f, 1};
    case Layer::Sand: return {0.76f, 0.70f, 0.50f, 1};
    case Layer::Rock: return {0.45f, 0.44f, 0.42f, 1};
    case Layer::Snow: return {0.93f, 0.94f, 0.97f, 1};
  }
  return {1, 1, 1, 1};
}

void TerrainGenerator::generate(bool instant) {
  auto* area = gameObject().getComponent<TerrainArea>();
  if (!area) return;
  // The builder takes a copy of desc, so later edits to the area affect only the next build.
  builder_ = std::make_unique<TerrainBuilder>(area->desc, area->terrainLayer.get());
  if (instant) {
    // Heights and layers each need one pass over the rows, so 513 rows take 1026.
    builder_->step(2 * area->desc.resolution);
    finish();
  }
}

void TerrainGenerator::Update() {
  if (!builder_) return;
  if (builder_->step(std::max(rowsPerFrame, 1))) finish();
}

void TerrainGenerator::finish() {
  TerrainDataRef data = builder_->result();
  // data shares ownership of the grid, so the builder can go; a null builder_ also stops Update()
  // from stepping again.
  builder_.reset();
  if (!data) return;
  if (auto* col = gameObject().getComponent<TerrainCollider>()) {
    col->setData(data);
    // Rays cast later in this frame already meet the new ground.
    if (PhysicsWorld* w = PhysicsWorld::of(engine())) w->syncNow();
  }
  auto* r = gameObject().getComponent<Renderer>();
  if (!r) r = &gameObject().addComponent<Renderer>();
  // Samples to skip per mesh vertex: a drawSpacing of 4 over cells of 1.5 rounds 2.67 to 3. The
  // minimum of 1 keeps buildMesh()'s index loop advancing.
  const int stride = std::max(1, static_cast<int>(std::lround(drawSpacing / data->cellSize)));
  r->mesh = buildMesh(*data, stride);
  ++finished_;
}

}  // namespace wh::terrain
