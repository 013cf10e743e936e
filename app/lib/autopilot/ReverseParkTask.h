#pragma once
// A bay that must be entered backwards: drive on through it facing out, stop past its far end, then back in
// along its axis (BackIn) and stop with the middle of the body on the bay's middle.
#include "app/lib/autopilot/BackIn.h"
#include "app/lib/autopilot/Task.h"

namespace wh::autopilot {

/// Playing, the chain passed, and a bay to enter backwards.
class ReverseParkTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override { backIn_.reset(); }

 private:
  BackIn backIn_;
};

}  // namespace wh::autopilot
