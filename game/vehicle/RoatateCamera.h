#pragma once
// Turns its object by pointer drag: vertical movement pitches, horizontal movement turns.
#include "engine/Component.h"

namespace wh {

class RoatateCamera : public Component {
 public:
  float senstivity = 5.0f;  // degrees per unit of pointer movement

  void Update() override;
};

}  // namespace wh
