#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// A bird flying from way point to way point, slowing as it nears each, looping back to the first.
class CrowFlyingPatterns : public Component {
 public:
  static constexpr bool displayOnly = true;
  std::vector<ObjectRef> TravelLocations;
  /// Share of the remaining way covered per second.
  float speed = 1;
  float reachDist = 1;
  int32_t current_loc = 0;

  void Update() override;
};

}  // namespace wh
