#pragma once
// Loose luggage on the roof: while any bag rides on the vehicle the driver keeps to a walking-pace 20 km/h, gentle
// enough that braking and bends leave the bags on the rack. Bags that fell off are left behind.
#include "app/lib/autopilot/Hazard.h"
#include "app/lib/autopilot/SceneScan.h"

namespace wh::autopilot {

class LuggageCare : public Hazard {
 public:
  /// The speed limit with luggage on board, km/h.
  static constexpr float kLuggageKmh = 20;

  void adjust(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3& aim, float& targetSpeed) override;
  void reset() override {
    bags_.reset();
    said_ = false;
  }

 private:
  SceneScan bags_;
  bool said_ = false;  // the log has been told once this level
};

}  // namespace wh::autopilot
