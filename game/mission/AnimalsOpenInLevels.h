#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Shows the one caged animal a level asks for on the vehicle's load bed.
class AnimalsOpenInLevels : public Component {
 public:
  bool isAnimalNeededToBeOpen = false;
  std::vector<ObjectRef> allAnimals;
  int indexToOpen = 0;
  bool OpenHidden = false;
  ObjectRef AnimalSelected;

  AnimalsOpenInLevels();
  void Initiate(bool isOn, int indexOfAnimal);
  void ShowAnimal();
  void ImediateOpenAnimal();
  void CloseAnimal();
};

}  // namespace wh
