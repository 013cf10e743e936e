#pragma once
// The rumble of a rockslide: the view shakes for a moment as the stones come down.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class CameraShake;

/// A volume that shakes the view when the player's vehicle drives in, once.
class ShakeOnEnter : public Component {
 public:
  Ref<CameraShake> shake;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool done_ = false;
};

}  // namespace wh
