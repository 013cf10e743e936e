/*
 * Tracks collected cubes in two static counters that `Level5_Rounds` raises on touch and
 * `Arena_CubeControls` polls each frame to reveal the next stage.
 */
#include "game/mission/Arena_CubeControls.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

namespace wh {

int Arena_CubeControls::green_count = 0;
int Arena_CubeControls::blue_count = 0;

void Arena_CubeControls::Start() {
  textDeactivate = false;
  // Statics outlive the component, so without this reset a second run would begin with the
  // previous run's totals.
  green_count = 0;
  blue_count = 0;
}

void Arena_CubeControls::Update() {
  if (green_count != 4) return;
  blueCubes->setActive(true);
  if (blue_count == 4) {
    gameObjective->setActive(true);
    textDeactivate = true;
  }
}

void Level5_Rounds::OnTriggerEnter(Collider& other) {
  if (counted_ || !other.compareTag("Player")) return;
  if (gameObject().compareTag("green"))
    ++Arena_CubeControls::green_count;
  else if (gameObject().compareTag("blue"))
    ++Arena_CubeControls::blue_count;
  else
    return;
  counted_ = true;
  engine().destroy(gameObject());
}

}  // namespace wh
