#pragma once
// A terrain layer: the set of painting rules the generator applies, collected from the layer object's children.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "packages/terrain/TerrainData.h"
#include "packages/terrain/TerrainLayerItem.h"

namespace wh::terrain {

/// Paints samples with the rules of its items.
class TerrainLayer : public Component {
 public:
  /// Gathers the rules on the children, in child order. With `refresh`, also drops rules whose object is inactive
  /// (a plain collect keeps every rule the children carry).
  void collectItems(bool refresh);
  /// The rules collected.
  const std::vector<Ref<TerrainLayerItem>>& items() const { return items_; }
  /// The ground for a sample: the last matching rule's, else grass.
  Layer classify(float height, float slopeDegrees, float roadDistance) const;

 private:
  std::vector<Ref<TerrainLayerItem>> items_;
};

/// Adds the usual five rules to a layer object: grass, dirt along the roads, sand in low wet ground, rock on
/// steep slopes, snow on the high hills.
void addStandardLayerItems(Object& layerObject, float snowLine);

}  // namespace wh::terrain
