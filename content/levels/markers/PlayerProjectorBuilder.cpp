#include "content/levels/markers/PlayerProjectorBuilder.h"

#include "content/menu/TimedSteps.h"
#include "engine/Render.h"
#include "game/mission/scriptForGameobjects.h"
#include "game/mission/truckToAnimalChange.h"
#include "game/vehicle/ProjectorScript.h"

namespace wh {

void buildPlayerProjector(LevelBuild& b) {
  Engine& e = b.e;
  Object& rig = e.createObject("PlayerProjector");
  auto& follower = rig.addComponent<ProjectorScript>();
  // The follower turns its object a quarter past the player's heading; looking straight down, the lamp turns
  // back by the same quarter, so the picture's top (its pointer) points the way the player faces.
  Object& lamp = e.createObject("Projector", &rig);
  lamp.transform().setLocalEulerAngles({90, -90, 0});
  auto& marker = lamp.addComponent<Projector>();
  marker.mapOnly = true;  // on the map it keeps time with the map; on the road it would trail the vehicle
  marker.orthographicSize = 14;  // a ring clear round the map's vehicle arrow, not hidden under it
  lamp.setActive(false);  // dark until it has someone to follow

  Ref<ProjectorScript> projector(&follower);
  ObjectRef lampRef(&lamp);
  auto follow = [projector, lampRef](Object* player) {
    if (!player) return;
    lampRef->setActive(true);
    projector->followPlayer(*player);
  };
  Ref<GameControllerScript> g = b.g;
  // Whoever the level starts with: the animal on a level that opens on it, else the vehicle (both placed by the
  // controller's Start, before the first timed call). The steps start when the rig is shown, once they are in.
  rig.setActive(false);
  rig.addComponent<TimedSteps>().add(0, [follow, g] {
    const GameControllerScript& gc = *g;
    Object* animal = gc.animalref.get();
    const bool walking = animal && gc.AnimalController && gc.AnimalController->activeInHierarchy();
    follow(walking ? animal : gc.playerRef.get());
  });
  rig.setActive(true);
  // The hand-overs: to the animal at the release, back to the vehicle when the animal is loaded.
  for (auto* release : e.findObjectsOfType<truckToAnimalChange>(true))
    release->onTriggerEvent.addListener([follow, g] { follow(g->animalref.get()); });
  for (auto* trailer : e.findObjectsOfType<scriptForGameobjects>(true))
    trailer->onTriggerEvent.addListener([follow, g] { follow(g->playerRef.get()); });
}

}  // namespace wh
