#pragma once
#include "content/levels/LevelBuild.h"

namespace wh {

/// The traffic: the road network the agents drive, the cars under "TrafficCars" and the `Load` that switches
/// them by distance.
void buildTraffic(LevelBuild& b);

}  // namespace wh
