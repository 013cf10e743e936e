#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Keeps a reference to the vehicle, looked up a second after start.
class parkingSpot : public Component {
 public:
  ObjectRef playerCar;

  parkingSpot();
  void Start() override;
  void findCar();
};

}  // namespace wh
