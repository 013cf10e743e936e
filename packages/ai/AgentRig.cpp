/*
 * Steps the agent once per Update on its named clock's time, fetching keeper and clock together
 * whenever either is empty.
 */
#include "packages/ai/AgentRig.h"

#include "engine/Engine.h"
#include "packages/clock/Timekeeper.h"

namespace wh::ai {

void AgentRig::Update() {
  if (!keeper_ || !clock_) {
    clock::Timekeeper& k = clock::Timekeeper::of(engine());
    keeper_ = &k;
    clock_ = &k.clock(clockName);
  }
  agent_.drive(clock_->deltaTime(), engine().random());
}

}  // namespace wh::ai
