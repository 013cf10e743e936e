#pragma once
// A holding zone that must be entered backwards (a stable, a depot): the same manoeuvre as a reverse bay (BackIn),
// then standing still in it until the hold completes. Entering it nose first only shows its message, so the
// driver drives through it facing out and backs in.
#include <vector>

#include "app/lib/autopilot/BackIn.h"
#include "app/lib/autopilot/Task.h"
#include "engine/Handle.h"

namespace wh {
class HoldZone;
}

namespace wh::autopilot {

/// Playing, and a reverse holding zone is shown before any nearer checkpoint.
class ReverseHoldTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override {
    backIn_.reset();
    zones_.clear();
    zone_ = {};
    nextScan_ = 0;
  }

 private:
  BackIn backIn_;
  std::vector<Ref<HoldZone>> zones_;  // the level's reverse holding zones, looked up a few times a second
  double nextScan_ = 0;
  Ref<HoldZone> zone_;  // the one chosen by applies() in this frame
};

}  // namespace wh::autopilot
