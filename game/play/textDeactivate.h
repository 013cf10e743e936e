#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class Arena_CubeControls;

/// Once the cube challenge is complete, shows two objects (the arena's exit ramps) and removes itself 5 s later.
class textDeactivate : public Component {
 public:
  Ref<Arena_CubeControls> flags;
  ObjectRef cube1;
  ObjectRef cube2;
  void Update() override;

 private:
  bool leaving_ = false;  // its removal is already asked for
};

}  // namespace wh
