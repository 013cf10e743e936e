#include "packages/terrain/TerrainGenerator.h"

#include <algorithm>
#include <array>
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

// The last ground built in this run. Every menu and level stands on the same world: loading one of them again
// finds its ground here instead of measuring every sample against the roads once more.
struct BuiltGround {
  TerrainSpec desc;
  std::vector<std::array<float, 6>> rules;  // the layer's rules as numbers, in order
  bool painted = false;
  int stride = 0;
  TerrainDataRef data;
  MeshRef mesh;  // null when built headless
};
BuiltGround& lastBuilt() {
  static BuiltGround built;
  return built;
}

std::vector<std::array<float, 6>> rulesOf(const TerrainLayer* layer) {
  std::vector<std::array<float, 6>> out;
  if (layer)
    for (const Ref<TerrainLayerItem>& item : layer->items())
      if (const TerrainLayerItem* i = item.get())
        out.push_back(
            {static_cast<float>(i->layer), i->minHeight, i->maxHeight, i->minSlope, i->maxSlope, i->maxRoadDistance});
  return out;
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
  const bool painted = !engine().headless();
  const BuiltGround& built = lastBuilt();
  if (instant && built.data && built.painted == painted && built.stride == drawStride(area->desc.cellSize) &&
      built.desc == area->desc && built.rules == rulesOf(area->terrainLayer.get())) {
    builder_.reset();
    install(built.data, built.mesh);
    return;
  }
  builder_ = std::make_unique<TerrainBuilder>(area->desc, area->terrainLayer.get());
  if (!painted) builder_->leaveUnpainted();
  if (instant) {
    builder_->step(2 * area->desc.resolution);
    finish();
  }
}

void TerrainGenerator::Update() {
  if (!builder_) return;
  if (builder_->step(std::max(rowsPerFrame, 1))) finish();
}

int TerrainGenerator::drawStride(float cellSize) const {
  return std::max(1, static_cast<int>(std::lround(drawSpacing / cellSize)));
}

void TerrainGenerator::finish() {
  TerrainDataRef data = builder_->result();
  builder_.reset();
  if (!data) return;
  // Nobody sees the ground of a headless run: it gets no mesh.
  const int stride = drawStride(data->cellSize);
  MeshRef mesh = engine().headless() ? nullptr : buildMesh(*data, stride);
  if (auto* area = gameObject().getComponent<TerrainArea>())
    lastBuilt() = {area->desc, rulesOf(area->terrainLayer.get()), !engine().headless(), stride, data, mesh};
  install(data, mesh);
}

void TerrainGenerator::install(const TerrainDataRef& data, const MeshRef& mesh) {
  if (auto* col = gameObject().getComponent<TerrainCollider>()) {
    col->setData(data);
    // Rays cast later in this frame already meet the new ground.
    if (PhysicsWorld* w = PhysicsWorld::of(engine())) w->syncNow();
  }
  if (mesh) {
    auto* r = gameObject().getComponent<Renderer>();
    if (!r) r = &gameObject().addComponent<Renderer>();
    r->mesh = mesh;
  }
  ++finished_;
}

}  // namespace wh::terrain
