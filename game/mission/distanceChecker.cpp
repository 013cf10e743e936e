/*
 * Turns the vehicle's distance from distanceB into a bar's fill each frame, once assignObjects has
 * found the vehicle.
 */
#include "game/mission/distanceChecker.h"

#include <cstdio>

#include "engine/Engine.h"

namespace wh {

distanceChecker::distanceChecker() {
  bindMethod("assignObjects", [this] { assignObjects(); });
}

void distanceChecker::Start() { invoke("assignObjects", 1); }

void distanceChecker::assignObjects() { player = engine().findWithTag("Player"); }

void distanceChecker::Update() {
  if (!player) return;  // the vehicle is looked up a second after start
  distanceIs = glm::distance(player->transform().position(), distanceB->transform().position());
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(distanceIs));
  debugLog(buf);
  // With fill_value at 0.01, a distance of 25 fills 0.75 of the bar, and 100 empties it.
  safe_L_empty->setFillAmount(1 - distanceIs * fill_value);
}

}  // namespace wh
