#pragma once
// A pointer that turns towards the destination (gradually and level, or straight at it) and updates the screen
// arrow after each turn.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class TakeRotationFrom;

class lookAtDest : public Component {
 public:
  ObjectRef Target;
  bool smooth = true;
  float damping = 6.0f;
  Ref<TakeRotationFrom> ArrowFrom;

  void LateUpdate() override;
};

}  // namespace wh
