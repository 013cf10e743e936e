#pragma once
// The zoo approach volumes: the direction in which the truck passes decides whether the zoo scenery shows.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class ExternalCubeForest : public Component {
 public:
  /// Reference heading.
  ObjectRef cube1;
  ObjectRef zoo;
  std::string tagtodetect = "player";
  ObjectRef road_1_animals, road_2_animals, road_3_animals, road_4_animals;
  void OnTriggerEnter(Collider& other) override;

 protected:
  /// Steps 1 to 3 of both volumes: every group shown, the body remembered, the heading difference taken.
  void approach(Collider& other);
  ObjectRef _player;
  float angle = 0;
};

class ExternalCubecity : public ExternalCubeForest {
 public:
  /// Heading difference from which the zoo shows.
  float angleCheck = 90;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
