#pragma once
#include "engine/Component.h"
#include "engine/Engine.h"

namespace wh {

/// Environment set-up: gives the current terrain area its layer and generates the ground.
class LoadTerrainLayer : public Component {
 public:
  /// A template whose root carries the terrain package's layer component.
  Template terrainLayer;
  bool generateOnStart = true;
  bool instantGenerate = true;

  void Start() override;
};

}  // namespace wh
