#pragma once
// Puts the dashboard's gear lever back in Drive when a player left it in Low or Reverse: every drive of the built-in
// driver (forward through the gears, backing by the brake at a standstill) is a drive in Drive.
#include "app/lib/autopilot/Task.h"

namespace wh::autopilot {

/// Playing, with the lever out of Drive: a tap at the middle of the lever, its Drive step, as a player would.
class GearLeverTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
};

}  // namespace wh::autopilot
