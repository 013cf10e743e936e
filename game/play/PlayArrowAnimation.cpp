/*
 * Starts one named clip on the marker's own object; without an Animation there, nothing happens.
 */
#include "game/play/PlayArrowAnimation.h"

#include "engine/Object.h"
#include "engine/Render.h"

namespace wh {

void playUpDown(Component& marker) {
  Animation* anim = marker.gameObject().getComponent<Animation>();
  if (!anim) return;
  anim->Play("UpDownAnim");
  anim->setSpeed("UpDownAnim", 0.25f);
}

}  // namespace wh
