#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Orbits its object about the vertical axis through a point, by a fixed angle per frame.
class rotate : public Component {
 public:
  ObjectRef rotationPoint;
  /// Degrees per frame.
  float rotSpeed = 1;

  void Update() override;
};

}  // namespace wh
