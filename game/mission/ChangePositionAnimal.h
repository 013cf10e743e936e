#pragma once
// The release step: opens the trailer gate, hands control to the animal and places it.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

class truckToAnimalChange;
class scriptForGameobjects;

class ChangePositionAnimal : public Component {
 public:
  Ref<truckToAnimalChange> child;
  Ref<scriptForGameobjects> child2;
  bool MoveToDrop = false;
  ObjectRef ToDropAt;
  UIEvent<> onNewDrop;

  ChangePositionAnimal();
  void Start() override;
  /// The release prompt's button: the release runs as a timed call with no delay.
  void changeAnimalPosition();
  void switchPosition();
};

}  // namespace wh
