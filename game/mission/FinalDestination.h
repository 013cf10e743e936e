#pragma once
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/UI.h"
#include "game/mission/BayZone.h"

namespace wh {

namespace vehicle {
class CarController;
}

/// The destination bay: held in it for 3 seconds with exactly 5 counter contacts, the level is cleared.
class FinalDestination : public BayZone {
 public:
  ObjectRef player;
  ObjectRef playerCar;
  float distanceIs = 0;
  Ref<Image> parkingEmpty;
  Ref<Image> parkingFill;
  float fill_value = 1;
  Ref<vehicle::CarController> controller;
  ObjectRef MidPoint;
  float maxDistance = 0;
  float minimumDistance = 0;

  /// A destination of this class has cleared the level.
  static inline bool reached = false;
  /// "Player" contacts currently registered by the counter volumes; never below 0.
  static inline int colliderCount = 0;

  FinalDestination();
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void findCar();
  void parkingBarFill();
};

}  // namespace wh
