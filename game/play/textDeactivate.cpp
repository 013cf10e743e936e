#include "game/play/textDeactivate.h"

#include "engine/Engine.h"
#include "game/mission/Arena_CubeControls.h"

namespace wh {

void textDeactivate::Update() {
  if (!flags->textDeactivate) return;
  cube1->setActive(true);
  cube2->setActive(true);
  // Every frame until it goes it would ask again: one removal, 5 s after the challenge was done.
  if (!leaving_) engine().destroy(gameObject(), 5);
  leaving_ = true;
}

}  // namespace wh
