/*
 * Pressing P sets the shared "Traffic" clock's scale to -1; pressing again sets the same value.
 */
#include "game/vehicle/TimeControl.h"

#include "engine/Engine.h"
#include "packages/clock/Timekeeper.h"

namespace wh {

void TimeControl::Update() {
  if (!engine().input().getKeyDown(Key::P)) return;
  debugLog("paused");
  clock::Timekeeper::of(engine()).clock("Traffic").localTimeScale = -1.0f;
}

}  // namespace wh
