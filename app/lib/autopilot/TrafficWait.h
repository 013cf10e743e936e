#pragma once
// Traffic: the driver brakes for a traffic car ahead in its way and waits behind it; one that stays stopped for
// three seconds (held up by cones, or waiting for us) is overtaken on the left; an oncoming one, moving or waiting
// for us, is given room on our left.
#include <unordered_map>

#include "app/lib/autopilot/Hazard.h"
#include "app/lib/autopilot/SceneScan.h"

namespace wh::autopilot {

class TrafficWait : public Hazard {
 public:
  void adjust(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3& aim, float& targetSpeed) override;
  void reset() override {
    cars_.reset();
    seen_.clear();
  }

 private:
  struct Seen {
    Vec3 position{0};
    double stillSince = 0;   ///< game time since which it has not moved
    double inWaySince = -1;  ///< game time since which it has stood in our way (-1: not in it)
    bool waiting = false;    ///< we have braked for it
    bool passing = false;    ///< we have gone round it
  };
  SceneScan cars_;
  std::unordered_map<const Object*, Seen> seen_;
};

}  // namespace wh::autopilot
