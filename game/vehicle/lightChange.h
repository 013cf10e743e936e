#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// A blinking lamp: lit for the first half second, then half a second dark, half a second lit.
class lightChange : public Component {
 public:
  ObjectRef light1;
  bool light = true;

  void Awake() override;
  void Start() override;
  void ChangingLights();
};

}  // namespace wh
