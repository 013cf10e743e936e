/*
 * Shows the zoo and the four road animal groups when a tagged body enters, hiding CubeOn at once
 * and switching CubeOff on three seconds later.
 */
#include "game/mission/ZooOncube.h"

#include "engine/Object.h"
#include "engine/physics/Collider.h"

namespace wh {

ZooOncube::ZooOncube() {
  bindMethod("TurnCubeOn", [this] { TurnCubeOn(); });
}

void ZooOncube::OnTriggerEnter(Collider& other) {
  if (!other.compareTag(tagToDetect)) return;
  if (Object* o = CubeOn.get()) o->setActive(false);
  if (Object* o = zoo.get()) o->setActive(true);
  invoke("TurnCubeOn", 3);
  for (ObjectRef* group : {&road_2_animals, &road_1_animals, &road_3_animals, &road_4_animals})
    if (Object* o = group->get()) o->setActive(true);
}

void ZooOncube::TurnCubeOn() {
  // Despite the method's name, the object switched on here is CubeOff.
  if (Object* o = CubeOff.get()) o->setActive(true);
}

}  // namespace wh
