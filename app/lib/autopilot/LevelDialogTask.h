#pragma once
// Answers a level's dialogs: the control dialog, the engine start, pause, the tutorial's panels, and the end of
// the level (quit the run, or ask for the double reward and go home).
#include "app/lib/autopilot/Task.h"

namespace wh {
class GameControllerScript;
}

namespace wh::autopilot {

/// In a level and not driving: whatever the level waits for.
class LevelDialogTask : public Task {
 public:
  uint8_t moments() const override { return kInLevel; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override {
    endedAt_ = -1;
    rewardAsked_ = false;
  }

 private:
  void leaveLevel(Autopilot& pilot, const GameControllerScript& gc);
  void reportResult(Autopilot& pilot, const GameControllerScript& gc);
  const char* tutorialClose_ = nullptr;  // a tutorial panel's close button seen by applies() in this frame
  double endedAt_ = -1;
  bool rewardAsked_ = false;  // the double reward of this level end was asked for
};

}  // namespace wh::autopilot
