/*
 * Scales the turn by frame time: a 0.02 s frame turns -1 degree.
 */
#include "game/menu/LoadinIconRotate.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh {

void LoadinIconRotate::Update() {
  transform().rotate({0, 0, kDegreesPerSecond * static_cast<float>(engine().time().deltaTime)}, true);
}

}  // namespace wh
