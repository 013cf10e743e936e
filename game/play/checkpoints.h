#pragma once
#include "engine/Audio.h"
#include "engine/Component.h"

namespace wh {

/// A free-standing marker that disappears when the vehicle touches it.
class checkpoints : public Component {
 public:
  Ref<AudioSource> aud;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
