#pragma once
// Keeps off the water: a run to the aim that would pass within a few metres of a water volume is bent round it,
// and the driver slows while it is that close.
#include <vector>

#include "app/lib/autopilot/Avoidance.h"
#include "app/lib/autopilot/Hazard.h"
#include "app/lib/autopilot/SceneScan.h"

namespace wh::autopilot {

class KeepOffWater : public Hazard {
 public:
  void adjust(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3& aim, float& targetSpeed) override;
  void reset() override { water_.reset(); }

 private:
  SceneScan water_;
  std::vector<GroundBox> boxes_;  // this frame's, kept to spare an allocation a frame
};

}  // namespace wh::autopilot
