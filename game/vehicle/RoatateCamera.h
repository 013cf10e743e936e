#pragma once
// Turns its object by pointer drag: vertical movement pitches, horizontal movement turns.
#include "engine/Component.h"

namespace wh {

class RoatateCamera : public Component {
 public:
  float senstivity = 5.0f;  // degrees per unit of pointer movement
  /// Turns about the vertical only, for a vehicle on its stand: a pitch would tip it off the stand.
  bool upright = false;

  void Update() override;
};

}  // namespace wh
