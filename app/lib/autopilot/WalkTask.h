#pragma once
// After the release: walk the animal along the guide, through its gate and into the pen (the clock runs).
#include "app/lib/autopilot/RouteWalk.h"
#include "app/lib/autopilot/Task.h"

namespace wh::autopilot {

/// Playing, the animal's controls are shown and the level has a walk to the pen.
class WalkTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override {
    walk_.reset();
    route_.reset();
  }

 private:
  AnimalPad pad_;
  RouteWalk walk_;
  Ref<AnimalRoute> route_;
};

}  // namespace wh::autopilot
