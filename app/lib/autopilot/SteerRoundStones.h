#pragma once
// Steers round what lies on the road: fallen stones, cones and other obstacles ("obs"), the shorter way round;
// a row of them close together is passed as one.
#include <vector>

#include "app/lib/autopilot/Avoidance.h"
#include "app/lib/autopilot/Hazard.h"
#include "app/lib/autopilot/SceneScan.h"

namespace wh {
class BoxCollider;
class SphereCollider;
}  // namespace wh

namespace wh::autopilot {

class SteerRoundStones : public Hazard {
 public:
  void adjust(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3& aim, float& targetSpeed) override;
  void reset() override { obstacles_.reset(); }

 private:
  // What an obstacle of the last look keeps: its colliders (an object's components are only added to, and go
  // only with it, so a first box found stays the first).
  struct Seen {
    const BoxCollider* box = nullptr;
    const SphereCollider* sphere = nullptr;
  };
  SceneScan obstacles_;
  std::vector<Seen> seen_;        // beside the look's list, one for one
  unsigned looked_ = ~0u;         // the look seen_ was made for
  std::vector<GroundBox> boxes_;  // this frame's, kept to spare an allocation a frame
  std::vector<GroundBox> clustered_;
};

}  // namespace wh::autopilot
