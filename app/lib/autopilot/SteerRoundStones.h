#pragma once
// Steers round what lies on the road: fallen stones, cones and other obstacles ("obs"), the shorter way round;
// a row of them close together is passed as one.
#include <vector>

#include "app/lib/autopilot/Avoidance.h"
#include "app/lib/autopilot/Hazard.h"
#include "app/lib/autopilot/SceneScan.h"

namespace wh::autopilot {

class SteerRoundStones : public Hazard {
 public:
  void adjust(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3& aim, float& targetSpeed) override;
  void reset() override { obstacles_.reset(); }

 private:
  SceneScan obstacles_;
  std::vector<GroundBox> boxes_;  // this frame's, kept to spare an allocation a frame
  std::vector<GroundBox> clustered_;
};

}  // namespace wh::autopilot
