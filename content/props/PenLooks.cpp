/*
 * Gives plain level objects their looks by hanging model meshes on them or on new child objects.
 * The entrance, the gate posts and the pen's furnishing go through one helper that creates, places
 * and meshes an object, while the fence and the gate leaf work on the Renderer the object already
 * has. No collider is added or changed here.
 */
#include "content/props/PenLooks.h"

#include <algorithm>
#include <cmath>

#include "content/Materials.h"
#include "content/models/PenModels.h"
#include "content/models/SceneryModels.h"
#include "engine/Render.h"

namespace wh {

namespace {
// `name` also names the material, so objects of one name ask for the same one, tinted white.
Object& meshed(Engine& e, Object* parent, const std::string& name, const Vec3& at, float yaw, const MeshRef& mesh) {
  Object& o = e.createObject(name, parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles({0, yaw, 0});
  auto& r = o.addComponent<Renderer>();
  r.mesh = mesh;
  r.material = material(name, {1, 1, 1, 1});
  return o;
}
}  // namespace

bool dressAsFence(Object& wall, const Vec3& size) {
  auto* r = wall.getComponent<Renderer>();
  // A wall of 8 x 1.2 x 0.2 has thin 0.2 and length 8, so it passes; a 2-long one keeps its slab.
  const float thin = std::min(size.x, size.z), length = std::max(size.x, size.z);
  if (!r || thin > 0.7f || length < 3 || size.y < 0.8f) return false;
  // The fence runs along the wall's longer side; its mesh is made along Z.
  Object& fence = wall.engine().createObject("Fence", &wall);
  fence.transform().setLocalEulerAngles({0, size.x > size.z ? 90.0f : 0.0f, 0});
  auto& look = fence.addComponent<Renderer>();
  look.mesh = models::fenceMesh(length, size.y);
  look.material = material("pen_fence", {1, 1, 1, 1});
  r->visible = false;
  return true;
}

void dressZooGate(Engine& e, Object& gate, Object& leaf, float width, float height) {
  if (auto* r = leaf.getComponent<Renderer>()) r->mesh = models::gateLeafMesh(width, height);
  // Posts stand 0.14 outside the opening: a width of 4 puts them at x = -2.14 and 2.14.
  for (float x : {-width / 2 - 0.14f, width / 2 + 0.14f})
    meshed(e, &gate, "Gate Post", {x, 0, 0}, 0, models::gatePostMesh(height + 0.3f));
}

void furnishPen(Engine& e, const Vec3& goal, const Vec3& size, const Vec3& from) {
  Vec3 way{goal.x - from.x, 0, goal.z - from.z};
  // Normalizing a near-zero vector would divide by zero, so a start right over the goal counts as
  // walking along +Z.
  way = glm::length(way) > 0.1f ? glm::normalize(way) : Vec3(0, 0, 1);
  // `way` turned a quarter on the ground: (0, 0, 1) gives (1, 0, 0).
  const Vec3 across{way.z, 0, -way.x};
  // A 6 by 4 volume gives 3 + 2.5 = 5.5 from its centre.
  const float side = std::max(size.x, size.z) / 2 + 2.5f;
  const Vec3 ground{goal.x, goal.y - size.y / 2, goal.z};
  const float yaw = glm::degrees(std::atan2(way.x, way.z));
  Object& inside = e.createObject("Pen Furnishing");
  meshed(e, &inside, "Feeding Trough", ground + across * side, yaw, models::troughMesh());
  meshed(e, &inside, "Pen Tree", ground - across * (side + 1) + way * 1.5f, 0, models::treeMesh(false, 5.5f, 7));
}

Object& buildZooEntrance(Engine& e, Object* parent, const Vec3& at, float yaw, float width) {
  return meshed(e, parent, "Zoo Entrance", at, yaw, models::zooGatewayMesh(width, 4.5f));
}

}  // namespace wh
