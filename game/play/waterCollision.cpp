#include "game/play/waterCollision.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/play/GameControllerScript.h"

namespace wh {

void waterCollision::OnTriggerEnter(Collider& other) {
  if (!other.compareTag("Player")) return;
  debugLog("collision with water");
  // Several "Player" bodies can reach the water in one step (cab and chassis, or a second water volume): the
  // level is lost once, with one dialog and one analytics event.
  using S = GameControllerScript::GameState;
  const S state = gameManagerScript->currentState;
  if (state == S::isGameOver || state == S::isLevelClear) return;
  gameManagerScript->lossCause = GameControllerScript::LossCause::water;
  gameManagerScript->gameOver();
}

}  // namespace wh
