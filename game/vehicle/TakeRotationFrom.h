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
  /// The vehicle whose heading is straight up on the screen, for a pointer that turns in world headings (the
  /// goal pointer): its yaw is taken off, so the arrow points where the goal lies seen from the driver's seat.
  /// Unset, the source's own yaw is used.
  ObjectRef headingFrom;

  /// Binds "UpdateRotation".
  TakeRotationFrom();
  void UpdateRotation();
};

}  // namespace wh
