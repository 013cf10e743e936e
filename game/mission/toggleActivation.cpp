/*
 * Flips one shared flag on a repeating timer and hands it to every listed object, so they all
 * blink in step.
 */
#include "game/mission/toggleActivation.h"

#include "engine/Object.h"

namespace wh {

void toggleActivation::Awake() {
  bindMethod("toggleActivate", [this] { toggleActivate(); });
}

void toggleActivation::Start() { invokeRepeating("toggleActivate", 0.2, delay); }

void toggleActivation::toggleActivate() {
  toggler = !toggler;
  for (ObjectRef& o : obj) o->setActive(toggler);
}

}  // namespace wh
