#pragma once
// The pen's goal volume: the walking animal entering it clears the level; the pen gate may blink with an
// outline until then.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Render.h"
#include "engine/ui/UI.h"

namespace wh {

class GameControllerScript;
class truckToAnimalChange;

class LevelClearAnimal : public Component {
 public:
  std::string TagToDetect;
  Ref<GameControllerScript> controller;
  Ref<truckToAnimalChange> child;
  UIEvent<> ontriggerEvent;
  bool isGateToBeOpened = false;
  ObjectRef gateToBeOpened;
  std::string tagOfGate;
  MaterialRef outlineMaterial;

  LevelClearAnimal();
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void findGate();
  void animateShader();
  void callevent();
  /// Current value of "_Outline".
  float outline() const { return outlineValue; }

 private:
  float outlineValue = 0.1f;
};

}  // namespace wh
