#pragma once
// What every destination zone shares: the sign and markers, the entry heading test and the hold timer's state.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class Collider;
class GameControllerScript;

/// Base of `FinalDestination` and its variants. Not placed on its own.
class BayZone : public Component {
 public:
  ObjectRef parkingSign;
  bool reverseParking = false;
  bool startTimer = false;
  float timer = 0;
  std::vector<ObjectRef> upDownCubes;
  std::string desiredTag;
  Ref<GameControllerScript> gameManagerScript;

  BayZone();

 protected:
  /// Unsigned angle (0..180 degrees) between the zone's backward direction and the entering collider's forward.
  float entryAngle(const Collider& other) const;
  /// The heading test of a reverse bay: an ordinary bay takes either direction.
  bool headingAccepted(float angle) const { return !reverseParking || angle < 45.0f; }
  /// Resets the hold and schedules the sign refresh, as every zone does before its first frame.
  void resetAndScheduleSign();
  /// Starts the hold and plays the park sound on the entering body's root.
  void startHold(Collider& other);
  /// The vehicle left: the hold starts again from 0 on the next entry.
  void stopHold() {
    startTimer = false;
    timer = 0;
  }
  /// Adds the frame time while holding; true once the hold has lasted `seconds`.
  bool holdFor(float seconds);

 private:
  /// Shows the sign (and hides the markers for good) while the zone is timing, every second.
  void CheckParking();
};

}  // namespace wh
