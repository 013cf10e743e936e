/*
 * Multiplies a clock's rate into engine time; deltaTime applies only the local rate, while
 * fixedDeltaTime applies the engine's scale too.
 */
#include "packages/clock/GlobalClock.h"

#include "engine/Engine.h"

namespace wh::clock {

double GlobalClock::timeScale() const { return localTimeScale * engine_->time().timeScale; }

double GlobalClock::deltaTime() const { return localTimeScale * engine_->time().deltaTime; }

double GlobalClock::fixedDeltaTime() const { return timeScale() * engine_->time().fixedDeltaTime; }

}  // namespace wh::clock
