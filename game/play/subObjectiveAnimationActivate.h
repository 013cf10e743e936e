#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Shows the stop's animated characters for 7 seconds once enabled.
class subObjectiveAnimationActivate : public Component {
 public:
  ObjectRef animationCharacters;
  float count = 0;
  void Start() override;
  void Update() override;
};

}  // namespace wh
