#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

namespace cutscene {
class Cutscene;
}

/// The arrival at a bus level's destination: the bus put in place, both doors opened by the arrival cutscene, the
/// characters shown and the driving interface hidden for a while.
class destinationAnimation : public Component {
 public:
  ObjectRef animationCharaters;
  ObjectRef busPosition;
  Ref<cutscene::Cutscene> destination_cutscene;
  ObjectRef destinationAnimationCamera;
  ObjectRef busDoorAnimationRight;
  ObjectRef busDoorAnimationLeft;
  ObjectRef doorOne;
  ObjectRef doorTwo;
  ObjectRef drivingCanvas;
  bool drivingCanvasDeactivate = false;
  int drivingCanvasDeactivateTime = 8;
  float drivingCanvasDeactivateTimer = 0;
  ObjectRef busRoot;

  void Start() override;
  void Update() override;
  /// Binds the two doors to the cutscene's door tracks.
  void getDoors(Object* firstDoor, Object* secondDoor);
};

}  // namespace wh
