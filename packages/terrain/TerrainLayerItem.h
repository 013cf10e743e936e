#pragma once
// One painting rule of a terrain layer: where a ground layer (grass, dirt, sand, rock, snow) goes.
#include <limits>

#include "engine/Component.h"
#include "packages/terrain/TerrainData.h"

namespace wh::terrain {

/// A rule on a child of the layer object; a sample takes the last rule (in child order) that matches it.
class TerrainLayerItem : public Component {
 public:
  /// The ground painted where the rule matches.
  Layer layer = Layer::Grass;
  /// Height band, metres.
  float minHeight = -std::numeric_limits<float>::infinity();
  float maxHeight = std::numeric_limits<float>::infinity();
  /// Slope band, degrees from level.
  float minSlope = 0, maxSlope = 90;
  /// Only within this many metres of a road's edge (infinity: anywhere).
  float maxRoadDistance = std::numeric_limits<float>::infinity();

  /// True if a sample of this height, slope and road distance takes the rule.
  bool matches(float height, float slopeDegrees, float roadDistance) const {
    return height >= minHeight && height <= maxHeight && slopeDegrees >= minSlope && slopeDegrees <= maxSlope &&
           roadDistance <= maxRoadDistance;
  }
};

}  // namespace wh::terrain
