#pragma once
// Skips a level's opening cutscene with its skip button, as an impatient player would.
#include "app/lib/autopilot/Task.h"

namespace wh::autopilot {

/// The opening cutscene plays and its skip button can be tapped.
class SkipCutsceneTask : public Task {
 public:
  uint8_t moments() const override { return kObjective; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
};

}  // namespace wh::autopilot
