/*
 * Turns the level's spawn position and yaw into a scene object, adds a main camera that starts
 * inactive, and leaves pointers to both in the game controller.
 */
#include "content/levels/spawn/SpawnBuilder.h"

#include "engine/Camera.h"
#include "game/play/GameControllerScript.h"
#include "packages/vehicle/ChaseCamera.h"

namespace wh {

void buildSpawn(LevelBuild& b) {
  Object& spawn = b.e.createObject("SpawnPoint");
  spawn.transform().setPosition(b.level.spawn.position);
  spawn.transform().setEulerAngles({0, b.level.spawn.yaw, 0});
  b.gc.instPoint = &spawn;

  Object& cam = b.e.createObject("MainCamera");
  cam.addComponent<Camera>();
  cam.addComponent<vehicle::ChaseCamera>();
  cam.setActive(false);
  b.gc.cameraObj = &cam;
}

}  // namespace wh
