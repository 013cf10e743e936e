/*
 * Applies one turn to both the offset from the pivot and the rotation, so distance and facing
 * relative to the pivot stay constant.
 */
#include "game/vehicle/rotate.h"

#include "engine/Object.h"

namespace wh {

void rotate::Update() {
  Transform& t = transform();
  const Vec3 pivot = rotationPoint->transform().position();
  const Quat turn = glm::angleAxis(glm::radians(rotSpeed), Vec3(0, 1, 0));
  t.setPosition(pivot + turn * (t.position() - pivot));
  t.setRotation(turn * t.rotation());
}

}  // namespace wh
