/*
 * Steers the vehicle to the chain's current checkpoint. applies() picks the gate and step() drives
 * to it, so step() must follow an applies() that returned true in the same frame: it uses the gate
 * and vehicle unchecked.
 */
#include "app/lib/autopilot/ChainTask.h"

#include "app/lib/Autopilot.h"
#include "app/lib/autopilot/Follow.h"
#include "game/play/Checkpoint.h"
#include "game/play/GameControllerScript.h"

namespace wh::autopilot {

bool ChainTask::applies(Autopilot& pilot) {
  gate_ = nullptr;
  GameControllerScript* gc = pilot.level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay || !pilot.vehicle()) return false;
  Checkpoint* chain = gc->checkPointParent.get();
  // An index outside the array means there is no gate to drive to.
  if (!chain || chain->CPIndex < 0 || chain->CPIndex >= static_cast<int>(chain->CPArray.size())) return false;
  gate_ = chain->CPArray[static_cast<size_t>(chain->CPIndex)].get();
  if (!gate_) return false;
  index_ = chain->CPIndex;
  return true;
}

void ChainTask::step(Autopilot& pilot) {
  const auto v = pilot.vehicle();
  // phaseIndex_ starts at -1, so the first gate also builds its line; index 0 reads "checkpoint
  // 1".
  if (phaseIndex_ != index_) {
    phaseIndex_ = index_;
    phase_ = "driving to checkpoint " + std::to_string(index_ + 1);
  }
  pilot.setPhase(phase_);
  const Vec3 aim = gate_->transform().position();
  followToward(pilot, *v, aim, pilot.cruiseKmh / 3.6f, false);
}

}  // namespace wh::autopilot
