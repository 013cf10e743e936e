/*
 * Puts an instance of the template in place of the current area's layer, then generates the ground
 * if asked. The old layer is destroyed only after the new object proves to carry a layer
 * component.
 */
#include "game/vehicle/LoadTerrainLayer.h"

#include "engine/Object.h"
#include "packages/terrain/TerrainArea.h"
#include "packages/terrain/TerrainGenerator.h"
#include "packages/terrain/TerrainLayer.h"

namespace wh {

void LoadTerrainLayer::Start() {
  terrain::TerrainArea* area = terrain::TerrainArea::current(engine());
  if (terrainLayer && area) {
    Object& made = engine().instantiate(terrainLayer, area->transform().position(), identityQuat());
    if (auto* layer = made.getComponent<terrain::TerrainLayer>()) {
      if (terrain::TerrainLayer* old = area->terrainLayer.get()) engine().destroy(old->gameObject());
      made.setParent(&area->gameObject());
      area->terrainLayer = layer;
      layer->collectItems(false);
    } else {
      engine().destroy(made);  // not a layer template: leave the area as it was
    }
  }
  // Doesn't depend on the swap: without a template, or with a rejected one, the ground is still
  // generated.
  if (generateOnStart && area)
    if (auto* gen = area->gameObject().getComponent<terrain::TerrainGenerator>()) gen->generate(instantGenerate);
}

}  // namespace wh
