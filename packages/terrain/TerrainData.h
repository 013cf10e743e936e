#pragma once
// Terrain package: the generated height grid and the layer painted at each sample.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace wh::terrain {

/// The ground layers a sample can carry, in painting order.
enum class Layer : uint8_t { Grass, Dirt, Sand, Rock, Snow };
/// Number of layers.
constexpr int kLayerCount = 5;
/// The layer's name ("grass", "dirt", "sand", "rock", "snow").
const char* layerName(Layer l);

/// A square height grid centred on its object's origin: `resolution` samples along X and Z, `cellSize` apart.
struct TerrainData {
  int resolution = 0;                  ///< samples per side (at least 2)
  float cellSize = 1;                  ///< metres between samples
  std::vector<float> heights;          ///< row-major, row = Z index, column = X index
  std::vector<Layer> layers;           ///< the layer of each sample, same order
  float minHeight = 0, maxHeight = 0;  ///< bounds of `heights`

  /// Edge length in metres.
  float size() const { return cellSize * static_cast<float>(resolution - 1); }
  /// Local X (or Z) of sample index `i`.
  float coord(int i) const { return (static_cast<float>(i) - 0.5f * static_cast<float>(resolution - 1)) * cellSize; }
  /// Height of sample (ix, iz).
  float at(int ix, int iz) const { return heights[static_cast<size_t>(iz) * resolution + ix]; }
  /// Layer of sample (ix, iz).
  Layer layerAt(int ix, int iz) const { return layers[static_cast<size_t>(iz) * resolution + ix]; }
  /// Height at a local X/Z point, interpolated over the triangle the physics uses; clamped at the edges.
  float heightAt(float x, float z) const;
  /// Layer of the sample nearest a local X/Z point.
  Layer layerNear(float x, float z) const;
};
using TerrainDataRef = std::shared_ptr<const TerrainData>;

}  // namespace wh::terrain
