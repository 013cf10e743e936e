#pragma once
// The release side of the hand-over: finds the free animal and where it is put, and hands control from the
// truck to the animal.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

class GameControllerScript;
class scriptForGameobjects;

class truckToAnimalChange : public Component {
 public:
  ObjectRef animal;
  ObjectRef ChangePosition;
  int animalNumber = 0;
  Ref<Image> parkingImage;
  ObjectRef idolAnimalCube;
  Ref<GameControllerScript> controller;
  Ref<scriptForGameobjects> child1;
  ObjectRef truckpath;
  UIEvent<> onTriggerEvent;

  truckToAnimalChange();
  void Awake() override;

  void findAnimal();
  /// Truck-to-animal switch.
  void CalltruckEvent();
};

}  // namespace wh
