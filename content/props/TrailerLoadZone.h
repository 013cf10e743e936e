#pragma once
// The loading volume of a level that starts with the animal: once the placed vehicle has settled on its wheels,
// the volume moves to the vehicle's load point (behind its cage, wherever the chosen vehicle's cage sits) and
// the vehicle is held still until the animal is in.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class GameControllerScript;

/// Puts its object at the player vehicle's "LoadPoint" once the vehicle has settled.
class TrailerLoadZone : public Component {
 public:
  /// The level controller whose `playerRef` carries the load point.
  Ref<GameControllerScript> controller;
  /// Seconds after the start before the vehicle counts as settled.
  float settleSeconds = 1.5f;
  /// Freeze the vehicle (the level controller's `toggleKinematics`) once it has settled.
  bool freezeVehicle = true;
  /// Height of the ground the volume stands on.
  float groundY = 0;
  /// The loading volume itself, switched on once it stands behind the vehicle (before that it stands at the
  /// level's origin, where an animal walked or put there would count as loaded).
  ObjectRef volume;

  /// True once the volume stands behind the vehicle.
  bool placed() const { return placed_; }
  /// Waits for the vehicle, then places the volume.
  void Update() override;

 private:
  double waited_ = 0;
  bool placed_ = false;
};

}  // namespace wh
