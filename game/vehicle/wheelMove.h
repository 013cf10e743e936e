#pragma once
// Spins four wheel meshes at a fixed rate, the angle taken from the physics clock.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class wheelMove : public Component {
 public:
  static constexpr bool displayOnly = true;
  std::vector<ObjectRef> Wheels;  // elements 0 to 3 are spun
  float WheelSpeed = 0;           // degrees per second

  void Update() override;
};

}  // namespace wh
