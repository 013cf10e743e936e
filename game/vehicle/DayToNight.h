#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Holds the sun at a fixed tilt: writes `speed` into the x of its rotation every frame.
class DayToNight : public Component {
 public:
  /// The sun (directional light) object.
  ObjectRef abc;
  float speed = 0;

  void Update() override;
};

}  // namespace wh
