#pragma once
// The weather volumes: falling leaves begin, snow ends.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class effect_activate : public Component {
 public:
  ObjectRef leaves;
  void OnTriggerEnter(Collider& other) override;
};

class effect_deactivate : public Component {
 public:
  ObjectRef snow;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
