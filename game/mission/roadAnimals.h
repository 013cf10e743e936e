#pragma once
// The road animal groups: each volume shows the animals of the stretch of road being driven and hides the rest.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Shared fields of the four "road N on" volumes.
class roadAnimalsVolume : public Component {
 public:
  std::string tagToDetect = "Player";
  ObjectRef road_1_animals, road_2_animals, road_3_animals, road_4_animals;
  void OnTriggerEnter(Collider& other) override;

 protected:
  /// The stretch (1 to 4) whose group this volume shows.
  virtual int stretch() const = 0;
};

class road1ON : public roadAnimalsVolume {
  int stretch() const override { return 1; }
};
class road2ON : public roadAnimalsVolume {
  int stretch() const override { return 2; }
};
class road3ON : public roadAnimalsVolume {
  int stretch() const override { return 3; }
};
class road4ON : public roadAnimalsVolume {
  int stretch() const override { return 4; }
};

/// Hides only the fourth group.
class road4off : public Component {
 public:
  std::string tagToDetect = "Player";
  ObjectRef road_4_animals;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
