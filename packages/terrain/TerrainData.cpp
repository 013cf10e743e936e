/*
 * Answers height and layer queries at local X/Z points by turning them into sample coordinates,
 * with points outside the grid clamped to its border.
 */
#include "packages/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace wh::terrain {

const char* layerName(Layer l) {
  switch (l) {
    case Layer::Grass: return "grass";
    case Layer::Dirt: return "dirt";
    case Layer::Sand: return "sand";
    case Layer::Rock: return "rock";
    case Layer::Snow: return "snow";
  }
  return "grass";
}

float TerrainData::heightAt(float x, float z) const {
  if (resolution < 2) return 0;
  const float half = 0.5f * size();
  // With 5 samples 2 apart, half is 4, so x = 1 becomes 2.5: cell 2, halfway across.
  const float fx = std::clamp((x + half) / cellSize, 0.0f, static_cast<float>(resolution - 1));
  const float fz = std::clamp((z + half) / cellSize, 0.0f, static_cast<float>(resolution - 1));
  // The far edge belongs to the last cell: with 5 samples, fx = 4 gives ix = 3 and u = 1, so ix +
  // 1 stays in range.
  const int ix = std::min(static_cast<int>(fx), resolution - 2);
  const int iz = std::min(static_cast<int>(fz), resolution - 2);
  const float u = fx - static_cast<float>(ix), v = fz - static_cast<float>(iz);
  const float h00 = at(ix, iz), h10 = at(ix + 1, iz), h01 = at(ix, iz + 1), h11 = at(ix + 1, iz + 1);
  // Bullet splits each cell along the diagonal from (1,0) to (0,1); interpolate on the same triangle.
  if (u + v <= 1) return h00 + u * (h10 - h00) + v * (h01 - h00);
  // The far triangle is measured back from h11; on the diagonal both formulas give the same
  // height, so the surface has no step.
  return h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
}

Layer TerrainData::layerNear(float x, float z) const {
  if (resolution < 1) return Layer::Grass;
  const float half = 0.5f * size();
  const int ix = std::clamp(static_cast<int>(std::lround((x + half) / cellSize)), 0, resolution - 1);
  const int iz = std::clamp(static_cast<int>(std::lround((z + half) / cellSize)), 0, resolution - 1);
  return layerAt(ix, iz);
}

}  // namespace wh::terrain
