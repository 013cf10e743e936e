#pragma once
// The collect-the-cubes challenge: once the chain is done, drive through every green cube, then every blue one,
// nearest first; the bay opens after them.
#include "app/lib/autopilot/SceneScan.h"
#include "app/lib/autopilot/Task.h"

namespace wh::autopilot {

class CubesTask : public Task {
 public:
  uint8_t moments() const override { return kPlaying; }
  bool applies(Autopilot& pilot) override;
  void step(Autopilot& pilot) override;
  void reset() override { cubes_.reset(); }

 private:
  SceneScan cubes_;
  Vec3 target_{0};
  std::string colour_;
};

}  // namespace wh::autopilot
