/*
 * Looks for the sun on each update until both it and the tilt are there, then joins them and
 * disables itself to end the search.
 */
#include "content/levels/effects/SunLink.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/vehicle/DayToNight.h"

namespace wh {

void SunLink::Update() {
  Object* sun = engine().find("Sun");
  if (!sun || !tilt) return;
  // The sun is assigned before the tilt is enabled, so the tilt does not start updating without
  // it.
  tilt->abc = sun;
  tilt->setEnabled(true);
  setEnabled(false);
}

}  // namespace wh
