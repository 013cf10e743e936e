#pragma once
#include "engine/Handle.h"
#include "game/mission/HoldZone.h"

namespace wh {

namespace cutscene {
class Cutscene;
}

/// A stop that, held for 5 seconds, may put the vehicle on a set spot and play a cutscene; the cutscene's own
/// events end the level. It stays, and completes again after every new 5-second stay.
class FinalDestinationhilliBus : public HoldZone {
 public:
  Ref<cutscene::Cutscene> cutscene;
  bool isCutsceneRequired = false;
  ObjectRef truckFinalPosition;
  ObjectRef player;

  void Start() override;

 protected:
  void complete() override;
};

}  // namespace wh
