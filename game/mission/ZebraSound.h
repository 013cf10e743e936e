#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class scriptForGameobjects;

/// Plays the trailer animal's call every 15 seconds while its object is active.
class ZebraSound : public Component {
 public:
  ZebraSound();
  void Start() override;
  void OnEnable() override;
  void CallAnimalSound();
  void PlayAnimalSound();

 private:
  Ref<scriptForGameobjects> child;
};

}  // namespace wh
