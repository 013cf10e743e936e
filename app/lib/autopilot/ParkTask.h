#pragma once
// Drives forward into the bay along its axis and stops with the body's middle on the bay's middle. Standing there
// without the bay clearing (off to one side, so a counter is missed), it backs out along the axis and comes in again.
#include "app/lib/autopilot/Task.h"

namespace wh::autopilot {

/// Playing, the chain passed, and a bay to enter forwards.
class ParkTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override {
    stopping_ = backingOut_ = false;
    standingSince_ = -1;
  }

 private:
  bool stopping_ = false;      // reached the bay's middle: brake and stay
  bool backingOut_ = false;    // the bay did not take us: back out along the axis for another go
  double standingSince_ = -1;  // game time since which we have stood on the middle; -1 not standing
};

}  // namespace wh::autopilot
