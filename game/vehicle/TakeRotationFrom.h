#pragma once
// The on-screen arrow: turns in the screen plane as its source object turns about the vertical axis.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh {

class TakeRotationFrom : public Component {
 public:
  ObjectRef RotationSnatcher;
  Vec3 _targetRotation{0, 0, 0};

  /// Binds "UpdateRotation".
  TakeRotationFrom();
  void UpdateRotation();
};

}  // namespace wh
