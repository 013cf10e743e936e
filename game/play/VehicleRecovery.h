#pragma once
// Puts a stranded vehicle back on the road: one that has been overturned (on its side or roof) or below the
// ground for a few seconds of play is set upright at the last cleared checkpoint (or the spawn), facing the next
// one, at rest. Without it such a vehicle ends the level in a wait for the clock.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh {

class GameControllerScript;
class Checkpoint;

class VehicleRecovery : public Component {
 public:
  /// The level controller; its `playerRef` is the vehicle watched.
  Ref<GameControllerScript> controller;
  /// The checkpoint chain, for how many gates are cleared.
  Ref<Checkpoint> chain;
  /// Where the vehicle starts and its heading (degrees about Y).
  Vec3 spawn{0, 0, 0};
  float spawnYaw = 0;
  /// The gates' centres in the order they are driven (the chain's own order, reversed for a reverse chain).
  std::vector<Vec3> gates;
  /// The bay's centre: what the vehicle faces once every gate is cleared.
  Vec3 destination{0, 0, 0};
  /// Height of the lowest ground of the level; a vehicle more than 2 m under it has fallen through.
  float groundHeight = 0;
  /// Seconds of play a vehicle stays stranded before it is put back.
  double strandedSeconds = 5;
  /// Height above the road a recovered vehicle is set down at, metres.
  float dropHeight = 1.2f;

  /// Counts the stranded time in game time (a paused or finished level stops the count) and recovers.
  void Update() override;
  /// Puts the vehicle back now; `why` goes into the log line.
  void recover(const char* why);
  /// Gates cleared so far, 0 to gates.size().
  int cleared() const;

 private:
  double stranded_ = 0;        ///< seconds the current vehicle has been stranded
  Object* watched_ = nullptr;  ///< the vehicle the count belongs to (a new one starts from zero)
};

}  // namespace wh
