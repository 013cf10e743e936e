/*
 * Starts one cutscene when a "Player" collider enters the trigger and a second one when it leaves.
 */
#include "game/mission/scriptforCutscene.h"

#include "engine/physics/Collider.h"
#include "packages/cutscene/Cutscene.h"

namespace wh {

void scriptforCutscene::OnTriggerEnter(Collider& other) {
  if (other.compareTag("Player")) cutscene->Play();
}

void scriptforCutscene::OnTriggerExit(Collider& other) {
  if (other.compareTag("Player")) close->Play();
}

}  // namespace wh
