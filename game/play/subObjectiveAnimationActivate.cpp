/*
 * Shows the characters in Start, then sums frame times; count never resets, so past 7 Update hides
 * them every frame.
 */
#include "game/play/subObjectiveAnimationActivate.h"

#include "engine/Engine.h"

namespace wh {

void subObjectiveAnimationActivate::Start() { animationCharacters->setActive(true); }

void subObjectiveAnimationActivate::Update() {
  count += static_cast<float>(engine().time().deltaTime);
  if (count > 7) animationCharacters->setActive(false);
}

}  // namespace wh
