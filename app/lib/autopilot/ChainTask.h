#pragma once
// Drives to the current checkpoint of the level's chain.
#include "app/lib/autopilot/Task.h"

namespace wh {
class Checkpoint;
}

namespace wh::autopilot {

/// Playing, and a checkpoint of the chain is still to be passed: drive to it.
class ChainTask : public Task {
 public:
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;

 private:
  Checkpoint* next_ = nullptr;  // found by applies() in this frame
  int index_ = 0;
};

}  // namespace wh::autopilot
