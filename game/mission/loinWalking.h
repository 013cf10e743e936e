#pragma once
#include "engine/Component.h"

namespace wh {

/// The cutscene's walking lion: 2 units along its local x every frame, local z held at 0.
class loinWalking : public Component {
 public:
  void Update() override;
};

}  // namespace wh
