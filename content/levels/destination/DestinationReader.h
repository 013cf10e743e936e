#pragma once
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// How the level ends at its destination.
enum class DestinationKind {
  bay,      ///< park squarely: five counter volumes, held 3 s
  hold,     ///< stand in the zone for 5 s (a reverse one shows a message when entered nose-first)
  stop,     ///< stand 5 s: the vehicle is put on its spot and the arrival cutscene ends the level
  parking,  ///< a parking volume: stay its time, then the bus's arrival scene ends the level
};

/// The destination: the zone volume and, for a bay, the counter volumes laid out inside it (local to the bay).
struct DestinationSpec {
  DestinationKind kind = DestinationKind::bay;
  Vec3 position{0, 0, 0};
  float yaw = 0;
  bool reverseParking = false;
  Vec3 zoneSize{4, 3, 10};
  std::vector<Vec3> counters;  ///< local centres of the counter volumes
  Vec3 counterSize{0.4f, 2.0f, 0.4f};
  float fillValue = 1;
  float minimumDistance = 1;
  float timeToStay = 3;          ///< parking: seconds to stay
  Vec3 finalPosition{0, 0, 0};   ///< stop and parking: where the vehicle is put (world)
  float finalYaw = 0;            ///< and which way it faces, degrees
  float cutsceneSeconds = 6;     ///< stop and parking: the arrival cutscene's length
  int hideInterfaceSeconds = 8;  ///< parking: how long the arrival hides the driving interface
};

/// Reads `destination` (required; a bay with exactly five counters inside the zone).
DestinationSpec readDestination(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
