/*
 * One flag, flipped by a repeating named call, drives the lamps together.
 */
#include "game/vehicle/blinkidicator.h"

#include "engine/Object.h"

namespace wh {

blinkidicator::blinkidicator() {
  bindMethod("blink", [this] { blink(); });
}

void blinkidicator::Start() {
  indi = false;
  // Lit at 2.0 s, dark at 2.8, lit at 3.6.
  invokeRepeating("blink", 2.0, 0.8);
}

void blinkidicator::blink() {
  indi = !indi;
  for (ObjectRef& lamp : lights) lamp->setActive(indi);
}

}  // namespace wh
