/*
 * After the hold, optionally moves the player object onto truckFinalPosition and only then plays
 * the cutscene, so it starts with the vehicle in place.
 */
#include "game/mission/FinalDestinationhilliBus.h"

#include "engine/Engine.h"
#include "packages/cutscene/Cutscene.h"

namespace wh {

void FinalDestinationhilliBus::Start() {
  HoldZone::Start();
  player = engine().findWithTag("Player");
}

void FinalDestinationhilliBus::complete() {
  if (isCutsceneRequired) {
    Transform& t = player->transform();
    t.setPosition(truckFinalPosition->transform().position());
    t.setRotation(truckFinalPosition->transform().rotation());
    cutscene->Play();
    debugLog("jklmno");
  }
  // Ends this hold; the zone stays for another entry.
  startTimer = false;
  debugLog("Next Objective");
}

}  // namespace wh
