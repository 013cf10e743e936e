/*
 * Hands the recovery watch the spawn, gates and destination of the level, plus the checkpoint
 * chain if one is tagged.
 */
#include "content/levels/recovery/RecoveryBuilder.h"

#include <algorithm>

#include "game/play/Checkpoint.h"
#include "game/play/VehicleRecovery.h"

namespace wh {

void buildRecovery(LevelBuild& b) {
  auto& r = b.e.createObject("VehicleRecovery").addComponent<VehicleRecovery>();
  r.controller = b.g;
  if (Object* chain = b.e.findWithTag("CheckPointParent")) r.chain = chain->getComponent<Checkpoint>();
  r.spawn = b.level.spawn.position;
  r.spawnYaw = b.level.spawn.yaw;
  for (const BoxSpec& gate : b.level.checkpoints.points) r.gates.push_back(gate.position);
  // Puts the gates in driving order: A, B, C in the file becomes C, B, A.
  if (b.level.checkpoints.reverse) std::reverse(r.gates.begin(), r.gates.end());
  r.destination = b.level.destination.position;
}

}  // namespace wh
