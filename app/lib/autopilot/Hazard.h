#pragma once
// Something the driver keeps clear of whatever task drives: water, traffic, stones and cones. Hazards bend the
// aim of a forward drive and may lower its speed; they are asked in turn before every forward step.
#include <memory>
#include <vector>

#include "app/lib/Autopilot.h"

namespace wh::autopilot {

/// One hazard ability.
class Hazard {
 public:
  virtual ~Hazard() = default;
  /// Bends `aim` round the hazard and lowers `targetSpeed` (m/s) where it must.
  virtual void adjust(Autopilot& pilot, const Autopilot::Vehicle& v, Vec3& aim, float& targetSpeed) = 0;
  /// A level began or ended: forget its objects.
  virtual void reset() {}
};

/// Every hazard, in the order they are asked.
std::vector<std::unique_ptr<Hazard>> makeHazards();

}  // namespace wh::autopilot
