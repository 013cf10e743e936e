/*
 * Pushes a body sideways, whatever its mass, while a static flag shared by all instances is on.
 */
#include "game/play/increaseGravity.h"

#include "engine/Object.h"
#include "engine/physics/Rigidbody.h"

namespace wh {

bool increaseGravity::applyForce = false;

void increaseGravity::Update() {
  if (!applyForce) return;
  if (auto* rb = gameObject().getComponent<Rigidbody>())
    rb->addForce(-transform().right() * 50.0f, ForceMode::Acceleration);
}

}  // namespace wh
