#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Zoo entry volume: shows the zoo scenery and the road animal groups, and 3 seconds later re-arms the exit volume.
class ZooOncube : public Component {
 public:
  ObjectRef CubeOff, CubeOn, zoo;
  ObjectRef road_1_animals, road_2_animals, road_3_animals, road_4_animals;
  std::string tagToDetect = "Player";

  ZooOncube();
  void OnTriggerEnter(Collider& other) override;
  void TurnCubeOn();
};

}  // namespace wh
