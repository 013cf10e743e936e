#pragma once
// Follows the tutorial's walk-through: reads each hint, then taps its next button, as a learner would. The
// driving tasks take over whenever the walk-through waits for the vehicle (the first gate, the bay).
#include "app/lib/autopilot/Task.h"

namespace wh::autopilot {

/// The walk-through's next button is up.
class TutorialTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override { seenAt_ = -1; }

 private:
  double seenAt_ = -1;  // when the next button was first seen up, for the reading time
};

}  // namespace wh::autopilot
