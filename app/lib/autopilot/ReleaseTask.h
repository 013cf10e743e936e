#pragma once
// The chain led to the release point: drive into its volume, stop, and tap the release prompt.
#include "app/lib/autopilot/Task.h"
#include "engine/Handle.h"

namespace wh {
class truckCubeScript;
}

namespace wh::autopilot {

/// Playing, the truck is driven and a release point is shown.
class ReleaseTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override { stopping_ = false; }

 private:
  Ref<truckCubeScript> zone_;
  bool stopping_ = false;  // on the volume's middle: brake and stay
};

}  // namespace wh::autopilot
