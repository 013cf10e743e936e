#pragma once
// A destination zone that only asks the vehicle to stay inside for 5 seconds, with no counter volumes or bar.
#include "game/mission/BayZone.h"

namespace wh {

/// Base of `FinalDestination1`, `FinalDestinationCheck` and `FinalDestinationhilliBus`: they differ only in what
/// happens at completion and when a reverse bay is entered nose-first.
class HoldZone : public BayZone {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  /// The vehicle stayed 5 seconds without leaving.
  virtual void complete() = 0;
  /// A reverse bay was entered nose-first.
  virtual void enteredNoseFirst() {}
  /// A tagged body left, before the hold is reset.
  virtual void left() {}
};

}  // namespace wh
