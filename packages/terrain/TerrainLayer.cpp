/*
 * Gathers the rule components on a layer object's children into a list, then runs one terrain
 * sample through that list to pick its ground. classify sees only what the last collectItems
 * gathered, so collect again after adding or removing children.
 */
#include "packages/terrain/TerrainLayer.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh::terrain {

void TerrainLayer::collectItems(bool refresh) {
  items_.clear();
  for (Object* child : gameObject().children()) {
    if (refresh && !child->activeSelf()) continue;
    for (TerrainLayerItem* item : child->getComponents<TerrainLayerItem>()) items_.emplace_back(item);
  }
}

Layer TerrainLayer::classify(float height, float slopeDegrees, float roadDistance) const {
  Layer out = Layer::Grass;
  // There is no early exit, so later matches overwrite earlier ones: below the snow line, a 30
  // degree slope 1 m from a road becomes Dirt, then Rock.
  for (const Ref<TerrainLayerItem>& item : items_)
    if (const TerrainLayerItem* i = item.get(); i && i->matches(height, slopeDegrees, roadDistance)) out = i->layer;
  return out;
}

void addStandardLayerItems(Object& layerObject, float snowLine) {
  Engine& e = layerObject.engine();
  auto rule = [&](Layer l) -> TerrainLayerItem& {
    Object& o = e.createObject(layerName(l), &layerObject);
    auto& item = o.addComponent<TerrainLayerItem>();
    item.layer = l;
    return item;
  };
  rule(Layer::Grass);
  rule(Layer::Dirt).maxRoadDistance = 2.5f;
  rule(Layer::Sand).maxHeight = -0.4f;
  TerrainLayerItem& rock = rule(Layer::Rock);
  rock.minSlope = 28;
  rule(Layer::Snow).minHeight = snowLine;
}

}  // namespace wh::terrain
