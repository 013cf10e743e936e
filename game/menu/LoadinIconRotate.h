#pragma once
#include "engine/Component.h"

namespace wh {

/// The loading screen's spinner: turns its object about its own Z axis at a steady 50 degrees per second,
/// in the negative sense, following the frame time.
class LoadinIconRotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = -50.0f;
  void Update() override;
};

}  // namespace wh
