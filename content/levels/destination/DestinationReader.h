#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// The destination bay: the zone volume and the counter volumes laid out inside it (local to the bay).
struct DestinationSpec {
  Vec3 position{0, 0, 0};
  float yaw = 0;
  bool reverseParking = false;
  Vec3 zoneSize{4, 3, 10};
  std::vector<Vec3> counters;  ///< local centres of the counter volumes
  Vec3 counterSize{0.4f, 2.0f, 0.4f};
  float fillValue = 1;
  float minimumDistance = 1;
};

/// Reads `destination` (required, with exactly five counters inside the zone).
DestinationSpec readDestination(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
