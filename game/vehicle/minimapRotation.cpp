/*
 * Ten seconds after Start the player is looked up once, and from then on a repeating call copies
 * its position and yaw onto this object.
 */
#include "game/vehicle/minimapRotation.h"

#include "engine/Engine.h"

namespace wh {

minimapRotation::minimapRotation() {
  bindMethod("player", [this] { player(); });
  bindMethod("followPlayerMini", [this] { followPlayerMini(); });
}

void minimapRotation::Start() { invoke("player", 10.0); }

void minimapRotation::player() {
  playerTransform = engine().findWithTag("Player");
  Object& p = *playerTransform;
  debugLog(p.name());
  followPlayerMini(p);
}

// Places the map at once; the repeat then goes by name to the overload without arguments, which
// reads the target stored here.
void minimapRotation::followPlayerMini(Object& target) {
  targetTransform = &target;
  place(target, target);
  invokeRepeating("followPlayerMini", 0, 0.2);
}

void minimapRotation::followPlayerMini() { place(*playerTransform, *targetTransform); }

// Takes only x, z and yaw; the map keeps its own height, pitch and roll.
void minimapRotation::place(const Object& from, const Object& headingOf) {
  Transform& t = transform();
  const Vec3 at = from.transform().position();
  t.setPosition({at.x, t.position().y, at.z});
  const Vec3 own = t.eulerAngles();
  t.setEulerAngles({own.x, headingOf.transform().yaw(), own.z});
}

}  // namespace wh
