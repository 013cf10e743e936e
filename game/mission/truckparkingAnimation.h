#pragma once
#include "engine/Component.h"

namespace wh {

/// Animation-event bridge: the truck's release animation has played; control goes to the animal.
class truckparkingAnimation : public Component {
 public:
  truckparkingAnimation();
  void callAnimalEvent();
};

}  // namespace wh
