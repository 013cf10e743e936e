#pragma once
// Drives into a zone that asks the vehicle to stand in it for a while (a bus stop, a weigh station, a stop that
// plays a cutscene, a parking volume), stops on its middle and waits there; after a bus stop it waits for the
// driving interface to come back.
#include <vector>

#include "app/lib/autopilot/Task.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh {
class FinalDestinationhilliBus;
class HoldZone;
class destinationAnimation;
class finalParking;
class subObjective;
}  // namespace wh

namespace wh::autopilot {

/// Playing, and a standing zone comes before the next checkpoint (or no checkpoint is left).
class StandInZoneTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override {
    zone_ = {};
    stops_.clear(), holds_.clear(), holdBias_.clear(), buses_.clear(), parks_.clear(), arrivals_.clear();
    nextScan_ = 0;
  }

 private:
  void scan(Autopilot& pilot);
  std::vector<Ref<subObjective>> stops_;  // the level's zones, looked up a few times a second
  std::vector<Ref<HoldZone>> holds_;
  std::vector<float> holdBias_;  // one for each hold: metres added to its distance (a checked stop counts first)
  std::vector<Ref<FinalDestinationhilliBus>> buses_;  // the holds that are a bus's arrival, in the same order
  std::vector<Ref<finalParking>> parks_;
  std::vector<Ref<destinationAnimation>> arrivals_;
  double nextScan_ = 0;
  ObjectRef zone_;               // the zone chosen by applies() in this frame
  bool waiting_ = false;         // the driving interface is hidden: hands off
  const char* waitingFor_ = "";  // for the phase line while waiting
  const char* what_ = "";        // for the phase line
};

}  // namespace wh::autopilot
