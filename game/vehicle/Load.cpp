/*
 * Gathers the traffic cars, finds the player, then repeats a distance test that switches each
 * car's AI child and Traffic component. The steps chain through invokes by name: Start schedules
 * getTarget, which starts the repeating Optimizer only once target is set, so Optimizer can use it
 * unchecked.
 */
#include "game/vehicle/Load.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/vehicle/Traffic.h"

namespace wh {

void Load::Awake() {
  // These names must match the invoke strings below.
  bindMethod("getTarget", [this] { getTarget(); });
  bindMethod("Optimizer", [this] { Optimizer(); });
}

void Load::Start() {
  AICar.clear();
  for (Object* car : AICarPerent->children()) AICar.emplace_back(car);
  for (ObjectRef& car : AICar) car->setTag("Traffic");
  invoke("getTarget", 3.0);
}

void Load::getTarget() {
  Object* player = engine().findWithTag("Player");
  // The vehicle is normally in place long before; if not, look again rather than fail every second.
  if (!player) {
    invoke("getTarget", 1.0);
    return;
  }
  target = &player->root();
  invokeRepeating("Optimizer", 1.0, 1.0);
}

void Load::Optimizer() {
  const Vec3 to = target->transform().position();
  for (ObjectRef& ref : AICar) {
    Object* car = ref.get();
    // A reference can have gone empty since Start filled the list.
    if (!car) continue;
    const bool near = glm::length(car->transform().position() - to) < distance;
    if (Object* ai = car->findChild("AI")) ai->setActive(near);
    if (auto* traffic = car->getComponent<Traffic>()) traffic->setEnabled(near);
  }
}

}  // namespace wh
