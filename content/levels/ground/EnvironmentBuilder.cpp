/*
 * Builds the environment's ground: an 800 by 800 grass plane for display, with a plane collider on
 * the same object for vehicles to rest on. It hangs under a common Environment parent.
 */
#include "content/levels/ground/EnvironmentBuilder.h"

#include "content/Materials.h"
#include "engine/physics/Collider.h"

namespace wh {

void buildEnvironment(Engine& e) {
  Object& env = e.createObject("Environment");
  Object& ground = e.createObject("Ground", &env);
  ground.addComponent<PlaneCollider>();
  auto& r = ground.addComponent<Renderer>();
  r.shape = Shape::Plane;
  r.size = {800, 0, 800};
  r.material = material("grass", {0.35f, 0.55f, 0.25f, 1});
  r.material->texture = "grass";
}

}  // namespace wh
