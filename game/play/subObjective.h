#pragma once
#include "engine/Handle.h"
#include "engine/Math.h"
#include "game/mission/BayZone.h"

namespace wh {

namespace cutscene {
class Cutscene;
}
class subObjectiveAnimationActivate;

/// A bus stop: 6 seconds standing in it plays the stop's cutscene with the bus door, hides the driving interface
/// for a while and reveals the next objective.
class subObjective : public BayZone {
 public:
  Ref<cutscene::Cutscene> Airport;
  ObjectRef animationCamera;
  ObjectRef minimap_projection;
  ObjectRef final_distination;
  ObjectRef subObjective_minimap_projection;
  bool remove_pointers_activate = false;
  ObjectRef busDoorAnimationLeft;
  ObjectRef doorOne;
  ObjectRef drivingCanvas;
  bool drivingCanvasDeactivate = false;
  int drivingCanvasDeactivateTime = 8;
  float drivingCanvasDeactivateTimer = 0;
  ObjectRef minimap;
  ObjectRef busRoot;
  Vec3 busPosition{0, 0, 0};
  Vec3 busRotation{0, 0, 0};
  Ref<subObjectiveAnimationActivate> script;

  subObjective();
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// Binds the door to the cutscene's door track.
  void getDoors(Object* firstDoor);
  /// Hides the stop's own minimap icon.
  void deactiveSubObjectiveMarker();

 private:
  void completeStop();
};

}  // namespace wh
