/*
 * Toggles a crowd's sound on each "Player" entry, and lets a second kind of volume stop two
 * sources.
 */
#include "game/mission/cheeringSound.h"

#include "engine/physics/Collider.h"

namespace wh {

// A flag set beforehand starts the cheering here, so the first pass silences it.
void cheeringSound::Start() {
  if (soundactivate) cheering->Play();
}

void cheeringSound::OnTriggerEnter(Collider& other) {
  if (!other.compareTag("Player")) return;
  const bool was = soundactivate;
  soundactivate = !soundactivate;
  if (was)
    cheering->Stop();
  else
    cheering->Play();
}

void cheeringSoundOff::OnTriggerEnter(Collider& other) {
  if (!other.compareTag("Player")) return;
  cube1->Stop();
  cube2->Stop();
}

}  // namespace wh
