#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Zoo exit volume: hides the zoo scenery and, 3 seconds later, re-arms the entry volume.
class ZooOffONCube : public Component {
 public:
  ObjectRef CubeOff, CubeOn, zoo;
  std::string tagToDetect = "Player";

  ZooOffONCube();
  void OnTriggerEnter(Collider& other) override;
  void TurnCubeOn();
};

}  // namespace wh
