/*
 * One key press assigns the Traffic clock a fixed scale, so pressing again changes nothing.
 */
#include "game/vehicle/TimeControl.h"

#include "engine/Engine.h"
#include "game/controls/KeyConsumers.h"
#include "packages/clock/Timekeeper.h"

namespace wh {

void TimeControl::Update() {
  // Looked up once, at the first update.
  static const Key key = fixedKey("traffic clock");
  if (!engine().input().getKeyDown(key)) return;
  debugLog("paused");
  clock::Timekeeper::of(engine()).clock("Traffic").localTimeScale = -1.0f;
}

}  // namespace wh
