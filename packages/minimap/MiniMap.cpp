/*
 * Works out where the map is centred and how far it is turned; centre() prefers the follow target
 * and heading() prefers the map camera, each falling back to the other.
 */
#include "packages/minimap/MiniMap.h"

#include "engine/Object.h"

namespace wh::minimap {

namespace {
const Object* either(const ObjectRef& first, const ObjectRef& second) {
  if (const Object* o = first.get()) return o;
  return second.get();
}
}  // namespace

Vec2 MiniMap::centre() const {
  const Object* o = either(followTarget, mapCamera);
  if (!o) return {0, 0};
  const Vec3 p = o->transform().position();
  return {p.x, p.z};
}

float MiniMap::heading() const {
  const Object* o = either(mapCamera, followTarget);
  return rotateWithTarget && o ? o->transform().yaw() : 0.0f;
}

}  // namespace wh::minimap
