#pragma once
#include "engine/Audio.h"
#include "engine/Component.h"

namespace wh {

/// A crowd whose cheering each pass through the volume switches on or off.
class cheeringSound : public Component {
 public:
  Ref<AudioSource> cheering;
  bool soundactivate = false;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

/// Silences two crowds.
class cheeringSoundOff : public Component {
 public:
  Ref<AudioSource> cube1, cube2;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
