#include "game/mission/ZooOffONCube.h"

#include "engine/Object.h"
#include "engine/physics/Collider.h"

namespace wh {

ZooOffONCube::ZooOffONCube() {
  bindMethod("TurnCubeOn", [this] { TurnCubeOn(); });
}

void ZooOffONCube::OnTriggerEnter(Collider& other) {
  if (!other.compareTag(tagToDetect)) return;
  if (Object* o = CubeOff.get()) o->setActive(false);
  if (Object* o = zoo.get()) o->setActive(false);
  // The volume may be this very object: the timed call still fires while it is inactive.
  invoke("TurnCubeOn", 3);
}

void ZooOffONCube::TurnCubeOn() {
  if (Object* o = CubeOn.get()) o->setActive(true);
}

}  // namespace wh
