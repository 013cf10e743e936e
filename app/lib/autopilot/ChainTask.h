#pragma once
// Drives to the current checkpoint of the level's chain.
#include <string>

#include "app/lib/autopilot/Task.h"

namespace wh {
class Object;
}  // namespace wh

namespace wh::autopilot {

/// Playing, and a checkpoint of the chain is still to be passed: drive to it.
class ChainTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;

 private:
  Object* gate_ = nullptr;  // the gate to drive to, found by applies() in this frame
  int index_ = 0;
  std::string phase_;  // the phase line for phaseIndex_, built once per checkpoint rather than every frame
  int phaseIndex_ = -1;
};

}  // namespace wh::autopilot
