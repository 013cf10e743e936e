#pragma once
// Drives forward into the bay along its axis and stops with the body's middle on the bay's middle.
#include "app/lib/autopilot/Task.h"

namespace wh::autopilot {

/// Playing, the chain passed, and a bay to enter forwards.
class ParkTask : public Task {
 public:
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override { stopping_ = false; }

 private:
  bool stopping_ = false;  // reached the bay's middle: brake and stay
};

}  // namespace wh::autopilot
