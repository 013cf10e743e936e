#pragma once
#include "game/mission/HoldZone.h"

namespace wh {

/// An intermediate stop: held for 5 seconds, the zone removes itself and the level goes on.
class FinalDestinationCheck : public HoldZone {
 protected:
  void complete() override;
};

}  // namespace wh
