/*
 * Turns a TerrainSpec into a grid of heights and painted layers, a limited number of rows per
 * call. step() first fills every height row from heightAt(), which depends on the spec alone, then
 * lets paintRow() derive slopes from the stored heights and ask the layer for each sample's
 * ground. Both passes write one shared grid, and two row counters remember where the next call
 * resumes. Road cuts and road distances go through the road index when there is one, else through
 * every road.
 */
#include "packages/terrain/TerrainBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "packages/terrain/TerrainLayer.h"

namespace wh::terrain {

namespace {

// Eases from 0 to 1 with no slope at either end, so blended ground meets its surroundings without
// a crease; a quarter of the way gives 0.156.
float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Distance outside an axis-aligned rectangle (0 inside).
float rectDistance(Vec2 p, Vec2 lo, Vec2 hi) {
  // Per axis, only the side the point lies beyond is positive: for a rectangle (0,0)-(10,10),
  // point (13,14) gives (3,4), so distance 5.
  const Vec2 d = glm::max(glm::max(lo - p, p - hi), Vec2(0));
  return glm::length(d);
}

}  // namespace

TerrainBuilder::TerrainBuilder(TerrainSpec desc, const TerrainLayer* layer, RoadLookup lookup)
    : spec_(std::move(desc)), layer_(layer), data_(std::make_shared<TerrainData>()) {
  if (lookup == RoadLookup::Indexed) index_ = std::make_unique<RoadIndex>(spec_.roads);
  spec_.resolution = std::max(spec_.resolution, 2);
  data_->resolution = spec_.resolution;
  data_->cellSize = spec_.cellSize;
  const size_t n = static_cast<size_t>(spec_.resolution) * spec_.resolution;
  data_->heights.assign(n, 0);
  data_->layers.assign(n, Layer::Grass);
  // The bounds start inverted so that the first sample sets both.
  data_->minHeight = std::numeric_limits<float>::infinity();
  data_->maxHeight = -std::numeric_limits<float>::infinity();
}

float TerrainBuilder::progress() const {
  if (!painted_) return static_cast<float>(heightRow_) / static_cast<float>(spec_.resolution);
  return static_cast<float>(heightRow_ + layerRow_) / static_cast<float>(2 * spec_.resolution);
}

// A hash of the lattice point and the seed: the same desc gives the same ground on every run.
float TerrainBuilder::lattice(int ix, int iz, uint64_t octave) const {
  uint64_t h = spec_.seed * 0x9E3779B97F4A7C15ull ^ (octave + 1) * 0xC2B2AE3D27D4EB4Full;
  // Going through uint32_t gives negative indices a defined wrapped value, so lattice points left
  // of the origin hash like the others.
  h ^= static_cast<uint64_t>(static_cast<uint32_t>(ix)) * 0x165667B19E3779F9ull;
  h ^= static_cast<uint64_t>(static_cast<uint32_t>(iz)) * 0x27D4EB2F165667C5ull;
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);  // 0..1
}

// Smooth value noise in three octaves, -1..1.
float TerrainBuilder::noise(float x, float z) const {
  float sum = 0, amp = 1, norm = 0, freq = 1.0f / std::max(spec_.reliefScale, 1.0f);
  for (uint64_t o = 0; o < 3; ++o) {
    const float fx = x * freq, fz = z * freq;
    // floor, not a plain cast: -0.3 belongs to cell -1 with fraction 0.7.
    const int ix = static_cast<int>(std::floor(fx)), iz = static_cast<int>(std::floor(fz));
    const float u = smooth(0, 1, fx - ix), v = smooth(0, 1, fz - iz);
    const float a = lattice(ix, iz, o), b = lattice(ix + 1, iz, o);
    const float c = lattice(ix, iz + 1, o), d = lattice(ix + 1, iz + 1, o);
    sum += amp * ((a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v);
    norm += amp;
    amp *= 0.5f;
    freq *= 2.1f;
  }
  return 2 * sum / norm - 1;
}

float TerrainBuilder::roadDistance(float x, float z) const {
  if (index_) return index_->roadDistance(x, z);
  float best = std::numeric_limits<float>::infinity();
  for (const RoadCut& r : spec_.roads) best = std::min(best, segmentDistance({x, z}, r.from, r.to) - r.width / 2);
  return best;
}

float TerrainBuilder::heightAt(float x, float z) const {
  const float half = 0.5f * spec_.cellSize * static_cast<float>(spec_.resolution - 1);
  float h = spec_.relief * noise(x, z);
  // Hills rise toward the edge of the world, so nobody sees it end.
  const float toEdge = half - std::max(std::abs(x), std::abs(z));
  const float rim = 1 - smooth(0, spec_.edgeWidth, toEdge);
  // Inside the rim the hills add a zero whatever their noise, so it is not worked out there (same bits either way).
  const float rimNoise = rim > 0 ? noise(z * 1.7f + 311, x * 1.7f - 97) : 0.0f;
  // The noise factor runs from 0.5 to 1, so the border always gets at least half of edgeHeight.
  h += spec_.edgeHeight * rim * (0.75f + 0.25f * rimNoise);
  // Cuts: each pulls the ground toward its own level, fully inside it and less across its shoulder.
  auto cut = [&](const RoadCut& r) {
    const float d = segmentDistance({x, z}, r.from, r.to) - r.width / 2;
    // With the road at 10, ground at 20 and a shoulder of 4, a point 2 out lands at 15.
    if (d < r.shoulder) h = r.height + (h - r.height) * smooth(0, r.shoulder, d);
  };
  if (index_) {
    // Cuts build on each other, so order matters where roads overlap; near() keeps the spec's
    // order, and the roads it omits are beyond their shoulders here.
    for (uint32_t i : index_->near(x, z)) cut(spec_.roads[i]);
  } else {
    for (const RoadCut& r : spec_.roads) cut(r);
  }
  // Flats come after the roads, so a flat's level wins inside it.
  for (const FlatArea& f : spec_.flats) {
    const float d = rectDistance({x, z}, f.min, f.max);
    if (d >= f.shoulder) continue;
    h = f.height + (h - f.height) * smooth(0, f.shoulder, d);
  }
  return h;
}

void TerrainBuilder::paintRow(int iz) {
  TerrainData& d = *data_;
  const int n = d.resolution;
  for (int ix = 0; ix < n; ++ix) {
    const float h = d.at(ix, iz);
    const float dx = d.at(std::min(ix + 1, n - 1), iz) - d.at(std::max(ix - 1, 0), iz);
    const float dz = d.at(ix, std::min(iz + 1, n - 1)) - d.at(ix, std::max(iz - 1, 0));
    // Away from the border the neighbours are two cells apart: a rise of 4 with cells of 2 is 45
    // degrees.
    const float slope = glm::degrees(std::atan(std::sqrt(dx * dx + dz * dz) / (2 * d.cellSize)));
    const Layer l = layer_ ? layer_->classify(h, slope, roadDistance(d.coord(ix), d.coord(iz))) : Layer::Grass;
    d.layers[static_cast<size_t>(iz) * n + ix] = l;
  }
}

// Both passes share the row budget: with 10 height rows left, step(24) finishes them and paints
// 14.
bool TerrainBuilder::step(int rows) {
  TerrainData& d = *data_;
  const int n = d.resolution;
  for (; rows > 0 && heightRow_ < n; --rows, ++heightRow_)
    for (int ix = 0; ix < n; ++ix) {
      const float h = heightAt(d.coord(ix), d.coord(heightRow_));
      d.heights[static_cast<size_t>(heightRow_) * n + ix] = h;
      d.minHeight = std::min(d.minHeight, h);
      d.maxHeight = std::max(d.maxHeight, h);
    }
  // Layers need the slope, so they wait until every height is in.
  for (; painted_ && rows > 0 && heightRow_ >= n && layerRow_ < n; --rows, ++layerRow_) paintRow(layerRow_);
  return done();
}

}  // namespace wh::terrain
