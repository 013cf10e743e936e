#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Once per level: switches traffic cars on near the player and off far from them, once a second.
class Load : public Component {
 public:
  /// Its direct children are the traffic cars.
  ObjectRef AICarPerent;
  std::vector<ObjectRef> AICar;
  /// Activation radius around the player, metres.
  float distance = 150;
  /// The root of the player's vehicle.
  ObjectRef target;

  void Awake() override;
  void Start() override;
  void getTarget();
  void Optimizer();
};

}  // namespace wh
