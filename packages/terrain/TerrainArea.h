#pragma once
// The terrain's area: the square of world it covers, what it is generated from and the layer that paints it.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "packages/terrain/TerrainPlan.h"

namespace wh::terrain {

class TerrainLayer;

/// One terrain area on its root object (the grid is centred on the object). The last one enabled is current.
class TerrainArea : public Component {
 public:
  /// The area most recently enabled in `engine`, or null.
  static TerrainArea* current(const Engine& engine);

  /// What the terrain is generated from.
  TerrainSpec desc;
  /// The layer whose rules paint the ground.
  Ref<TerrainLayer> terrainLayer;

  /// Becomes the current area.
  void OnEnable() override;
  /// Stops being current.
  void OnDisable() override;
};

}  // namespace wh::terrain
