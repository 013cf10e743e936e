#pragma once
// Bus stops on the way (`busStops` in the level file): stand 6 s in one and its passengers board in a cutscene,
// the driving interface is hidden for a while and the next objective shows.
#include <vector>
#include <nlohmann/json_fwd.hpp>

#include "content/levels/LevelReader.h"

namespace wh {

struct LevelBuild;

/// One stop.
struct BusStopSpec {
  BoxSpec zone;                  ///< the stop's trigger volume
  Vec3 busPosition{0, 0, 0};     ///< where the bus is put when the stop completes
  float busYaw = 0;              ///< and which way it faces, degrees
  int hideInterfaceSeconds = 8;  ///< below the 10 s the stop lives after completing, or it never returns
  double cutsceneSeconds = 8;
  double loadLuggageAt =
      -1;  ///< seconds into the cutscene the luggage is loaded (the event "instantiateLuggageObj"); < 0: none
};

/// Reads `busStops` (absent: none; at most 8).
std::vector<BusStopSpec> readBusStops(const LevelReader& r, const nlohmann::json& doc);

/// Builds each stop with its cutscene, door track, camera, passengers and the remover of the guide arrows.
void buildBusStops(LevelBuild& b);

}  // namespace wh
