#include "packages/cutscene/Cutscene.h"

#include "engine/Engine.h"

namespace wh::cutscene {

void Cutscene::Update() {
  if (!playing_) return;
  elapsed_ += engine().time().deltaTime;
  if (elapsed_ >= duration) playing_ = false;
}

}  // namespace wh::cutscene
