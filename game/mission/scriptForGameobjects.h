#pragma once
// The trailer side of the hand-over: finds the trailer's animal, gate, guide path and truck marker, sets the
// gate up for the level, and hands control from the animal back to the truck.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Render.h"
#include "engine/ui/UI.h"

namespace wh {

class GameControllerScript;

class scriptForGameobjects : public Component {
 public:
  ObjectRef animal;
  Ref<AudioSource> AnimalSound;
  int animalNumber = 0;
  Ref<Image> parkingImage;
  Ref<GameControllerScript> controller;
  Ref<Animator> trailerCageGate;
  ObjectRef truckpath;
  ObjectRef fadeoutimage;
  ObjectRef truckmap;
  UIEvent<> onTriggerEvent;
  bool ToOpenBack = false;

  scriptForGameobjects();
  void Awake() override;

  void findAnimal();
  void checkTruckMap();
  /// Animal-to-truck switch.
  void callOnTriggerEvent();
  /// Shows the fade image.
  void activeimage();

 private:
  void levelCheck();
  /// The first child of `truckpath` takes its place and is shown.
  void pathToFirstChild();
};

}  // namespace wh
