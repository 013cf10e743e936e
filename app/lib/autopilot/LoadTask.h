#pragma once
// A level that starts on the animal: walk it along the guide into the loading volume behind the trailer, then
// tap the prompt that hands control back to the truck (the control dialog and the engine start follow).
#include "app/lib/autopilot/RouteWalk.h"
#include "app/lib/autopilot/Task.h"

namespace wh::autopilot {

/// The animal's controls are shown before play has begun, and the level has a loading walk.
class LoadTask : public Task {
 public:
  uint8_t moments() const override { return kObjective; }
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
