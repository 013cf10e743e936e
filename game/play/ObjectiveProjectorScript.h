#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Puts the marker projector above its objective, keeping its own height.
class ObjectiveProjectorScript : public Component {
 public:
  ObjectRef objectiveTransform;
  void Start() override;
};

}  // namespace wh
