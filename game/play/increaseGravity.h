#pragma once
#include "engine/Component.h"

namespace wh {

/// On a body: while the run-wide flag is on, pushes it toward its left once per rendered frame.
class increaseGravity : public Component {
 public:
  /// The side force is on; off when the program starts, off after a drop, on after a return.
  static bool applyForce;
  void Update() override;
};

}  // namespace wh
