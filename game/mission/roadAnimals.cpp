/*
 * Switches the road animal groups by trigger: a stretch volume leaves one of four groups active,
 * and a separate volume turns off just the fourth.
 */
#include "game/mission/roadAnimals.h"

#include "engine/Object.h"
#include "engine/physics/Collider.h"

namespace wh {

void roadAnimalsVolume::OnTriggerEnter(Collider& other) {
  if (!other.compareTag(tagToDetect)) return;
  const int s = stretch();
  // With stretch() at 3 the four calls pass false, false, true, false.
  road_1_animals->setActive(s == 1);
  road_2_animals->setActive(s == 2);
  road_3_animals->setActive(s == 3);
  road_4_animals->setActive(s == 4);
}

void road4off::OnTriggerEnter(Collider& other) {
  if (other.compareTag(tagToDetect)) road_4_animals->setActive(false);
}

}  // namespace wh
