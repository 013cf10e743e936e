/*
 * Shows the four road animal groups and sets the zoo's visibility from the entering body's heading
 * relative to a reference object. Both volumes call approach() first, because it sets the angle
 * they compare.
 */
#include "game/mission/zooApproach.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

namespace wh {

void ExternalCubeForest::approach(Collider& other) {
  road_1_animals->setActive(true);
  road_2_animals->setActive(true);
  road_3_animals->setActive(true);
  road_4_animals->setActive(true);
  _player = &other.gameObject();
  // The difference is not wrapped: headings of 10 and 350 give -340, not 20.
  angle = other.transform().eulerAngles().y - cube1->transform().eulerAngles().y;
}

void ExternalCubeForest::OnTriggerEnter(Collider& other) {
  if (!other.compareTag(tagtodetect)) return;
  approach(other);
  zoo->setActive(angle >= 180);
}

void ExternalCubecity::OnTriggerEnter(Collider& other) {
  if (!other.compareTag(tagtodetect)) return;
  approach(other);
  zoo->setActive(angle >= angleCheck);
  // Adds a second range to the test above: with angleCheck 90, an angle of -45 fails there but
  // shows the zoo here, while 45 keeps it hidden.
  if (angle < 1 && angle > -90) zoo->setActive(true);
  char buf[48];
  std::snprintf(buf, sizeof buf, "angle is%g", static_cast<double>(angle));
  debugLog(buf);
}

}  // namespace wh
