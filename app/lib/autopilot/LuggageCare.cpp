#include "app/lib/autopilot/LuggageCare.h"

#include <algorithm>
#include <string>

#include "engine/Object.h"

namespace wh::autopilot {

void LuggageCare::adjust(Autopilot& pilot, const Autopilot::Vehicle&, Vec3&, float& targetSpeed) {
  // Only bags still tagged as on board count: a dropped one is not worth going back for.
  static const std::string kTag = "Luggage";
  const auto& found = bags_.objectsTagged(pilot.engine(), kTag, [](Object&) { return true; });
  const bool carrying =
      std::any_of(found.begin(), found.end(), [](const ObjectRef& b) { return b && b->compareTag(kTag); });
  if (!carrying) return;
  if (!said_) {
    pilot.engine().log().write("Autopilot: carrying luggage, at most 20 km/h");
    said_ = true;
  }
  targetSpeed = std::min(targetSpeed, kLuggageKmh / 3.6f);
}

}  // namespace wh::autopilot
