#pragma once
#include "engine/Component.h"

namespace wh {

/// Turns a showroom vehicle (or its stand) about its own up axis by a fixed angle each frame.
class RotateVehicle : public Component {
 public:
  /// Each frame the object turns by this many degrees times the physics step length in seconds.
  static constexpr float kDegreesPerStep = 20.0f;

  void Update() override;
};

}  // namespace wh
