#pragma once
#include "engine/Handle.h"
#include "game/mission/HoldZone.h"

namespace wh {

/// A final bay held for 5 seconds; a reverse bay entered nose-first shows `msg` until the vehicle leaves.
class FinalDestination1 : public HoldZone {
 public:
  ObjectRef msg;

 protected:
  void complete() override;
  void enteredNoseFirst() override;
  void left() override;
};

}  // namespace wh
