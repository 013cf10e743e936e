#pragma once
#include "engine/Component.h"

namespace wh {

/// Animation-event bridge: the animal has walked into the trailer; control goes back to the truck.
class animalParking : public Component {
 public:
  animalParking();
  void callAnimalEvent();
};

}  // namespace wh
